// The overlay of every activity and of the main screen: the corner buttons and their popups, the back key, the
// screen's music, its analytics report and its advertisements. It reads Direction, IS_Print, Selected_Level and
// Sub_Level_Number as it is built.
#pragma once

#include "shell/Prelude.h"

namespace game {

class Setting_Panel : public Layer {
public:
    Setting_Panel();
    ~Setting_Panel() override;

    // While the buttons are hidden, an activity ignores the back key too.
    void Hide_All_Btn() { Set_Buttons_Visible(false); }
    void Show_All_Btn() { Set_Buttons_Visible(true); }
    void Icon_Hide();
    void Level_Complete_Call();

    const Sprite& Settings_Button() const { return *settings_button; }
    Vec2 Back_Button_Offset() const { return back_offset; }

    enum class Showing { Nothing, Settings, Exit, Level_Complete };
    // A popup counts until it starts to close.
    Showing Open_Popup() const { return showing; }
    // Home or YES has been chosen; the screen is replaced a moment later.
    bool Leaving() const { return leaving; }

protected:
    void covered() override;
    void uncovered() override;

private:
    struct Popup {
        Sprite* dimmer = nullptr;
        Sprite* body = nullptr;
    };

    void Report_Start() const;
    void Build_Corner_Buttons();
    void Build_Popups();
    Popup Add_Popup(const std::string& image, Vec2 at);
    void Set_Buttons_Visible(bool shown);
    void Ads_Duration();
    void Set_Box_Ad(bool shown);
    void Icon_Show();
    void Touch_Enable();

    void Touch_Began(const Touch& touch);
    void Touch_Corner_Buttons(const Touch& touch);
    void Touch_Setting_Popup(const Touch& touch);
    void Touch_LevelComplete_Popup(const Touch& touch);
    void Key_Released(int code);

    void Grow(const Popup& popup, Showing which);
    void Open_Over_Play(const Popup& popup, Showing which);
    void Open_Setting_Popup() { Open_Over_Play(settings_popup, Showing::Settings); }
    void Open_Exit_Popup() { Open_Over_Play(exit_popup, Showing::Exit); }
    void Open_LevelComplete_Popup();
    bool Shrink(const Popup& popup);
    void Close_Setting_Popup();
    void Close_Exit_Popup();

    bool Takes_Exit_Choice() const;
    void YesClick(Node& item);
    void NoClick(Node& item);
    void MoreApp();
    void Replace_Sceen();

    std::string analytics_name;
    Showing showing = Showing::Nothing;
    bool leaving = false;
    bool box_ad_shown = false;
    Vec2 back_offset;

    Layer* inner = nullptr;
    Node* key_guard = nullptr;  // busy for 2 s after a key or an exit choice
    Sprite *settings_button = nullptr, *back_button = nullptr, *icon = nullptr;
    Popup settings_popup, exit_popup, complete_popup;
    Sprite *sound_switch = nullptr, *music_switch = nullptr;
    Sprite *home = nullptr, *resume = nullptr, *more_games = nullptr, *close = nullptr;
    Sprite *level_list = nullptr, *replay = nullptr, *next = nullptr;
};

}  // namespace game
