// The start of kitty level 1: the alarm clock is put together, and the bedroom is furnished.
#pragma once

#include "kitty_care/daily_life/Choice_Panel.h"
#include "kitty_care/daily_life/Wakeup_Stage.h"
#include "shell/activity/Held_Tool.h"
#include "shell/activity/Hints.h"

namespace game {

class KittyWakeup_View1 : public Wakeup_Stage {
public:
    enum Step { Opening = -1, Build_Clock, Clock_To_Table, Furnish, Next_Button, Hand_Over };

    static ScenePtr createScene() { return scene_of<KittyWakeup_View1>(); }
    KittyWakeup_View1();

private:
    void Enter_Effect();
    void Tool_Entry_Exit();
    void Tool_Indication() override;
    void Tap_Indication() override;
    void Hide_Hand_Call();
    void Reset_Hints() override { KWV1_Hand->Hide_All(); }  // the ghost stays, and so does a pending hint

    void Touch_Began() override;
    void Touch_Moved() override;
    void Touch_Ended() override;

    // Each `_Tap` is true if it has taken the touch.
    bool Part_Tap();
    void Click_Common_Action(Sprite& thumb, const std::string& image, Vec2 point);
    void Clock_Part_Place();
    void Tool_End();

    bool Curtain_Tap();
    bool Category_Tap();
    bool Design_Tap();
    void Choose_Bed(int design);
    void Choose_Blanket(int design);
    void Choose_Curtain(int design);
    bool Button_Tap(Sprite& button, Step its_step, double rest_scale);
    bool Tap_Beside_Row();

    Hand_Indication* KWV1_Hand = hint_layer;
    Sprite* part_panel = nullptr;
    std::array<Sprite*, Clock_Parts> part_thumbs{};
    Choice_Panel* choices = nullptr;
    Held_Tool* held_tool = nullptr;
    Ghost_Hint* ghost = nullptr;
    Sprite* next_button = nullptr;
    int current_part = 0;  // an index
};

}  // namespace game
