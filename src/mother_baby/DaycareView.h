// Baby daycare: a fresh diaper, a wipe, cream, powder, the nails of both paws, oil, a towel, and at last the nibbler.
// A tray brings the one tool of each step.
#pragma once

#include <map>

#include "mother_baby/Hint_Hand.h"
#include "mother_baby/Nail_Popup.h"
#include "shell/activity/Held_Tool.h"
#include "shell/activity/Progress_Panel.h"

namespace game {

class DaycareView : public Activity {
public:
    // In the order of play. The three steps of the nails come once for each paw.
    enum Step {
        Busy = -1,  // the opening, and from a step's goal until the next step
        Dirty_Diaper,
        New_Diaper,
        Tissue,
        Cream,
        Powder,
        Magnifier,
        Nail_Cutter,
        Nail_File = 14,
        Oil = 7,
        Rub_In,
        Towel,
        Nibbler = 12,
    };

    static ScenePtr createScene() { return scene_of<DaycareView>(); }
    DaycareView();

private:
    struct Rash {
        Sprite* spot = nullptr;
        Sprite* cream = nullptr;
    };

    void Build_Baby();
    void createNailpopup();
    void Build_Tray();

    void Begin(Step next);
    void HandMoveCall();
    void Finish();
    void Tray_In(Step next, double wait, Action on_arrival = delay(0));
    void Tray_Out(Step finished, double wait = 0);
    Action Baby_Frets();
    Action Tool_Home(Step its_step, double seconds);
    void Progress_Entry_Exit();
    void Finish_Rubbing();
    void CallPartical(Vec2 point, const std::string& file);
    void Praise(Vec2 at);
    void Celebrate(Vec2 at);

    bool Listening() const { return !PopupOpen && !tray->busy(); }
    void Touch_Began() override;
    void TouchOnSprite();
    void Pick(const std::string& image, const Grip& grip);
    void Drag(Vec2 point);
    void Tool_Arrives();
    void Touch_Ended() override;
    void Let_Go(Action way_back);

    void Take_Off_Diaper();
    void Diaper_Remove();
    void Diaper_Set();
    void Wipe_Face();
    void Dab_Cream();
    void Shake_Powder();
    void OpenNailpopup();
    void Cut_Nails();
    void File_Nails();
    void CloseNailpopup();
    void Drip_Oil();
    void Rub_Oil_In(Vec2 point);
    void Wipe_Oil_Off();
    bool Rub_Counts();
    void Stop_Rub_Sound();
    void Set_Oil(float strength);
    void Give_Nibbler();
    void Level_Complete();

    Setting_Panel* V1 = panel;
    Skeleton* baby = nullptr;
    Particles* smell = nullptr;
    Sprite *oil_drop = nullptr, *dirt_patch = nullptr, *tray = nullptr, *rubbing_hand = nullptr;
    Sprite *hit_box = nullptr, *target = nullptr, *bin_marker = nullptr;  // hit areas, behind the background
    std::array<Sprite*, 2> bin{};                                         // its back and its front
    std::array<Rash, 6> rashes;
    std::map<int, Sprite*> thumbs;  // by step
    Held_Tool* held_tool = nullptr;
    Nail_Popup* nail_popup = nullptr;
    Progress_Panel* progress = nullptr;
    Hint_Hand* hand = nullptr;

    int popup_count = 0;
    bool progress_started = false;  // the bar holds work of this step
    bool rub_sound_plays = false;
    float oil_strength = 0;
};

}  // namespace game
