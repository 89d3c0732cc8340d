// Kitty level 9, bedtime: the bedroom is tidied, mopped, freshened and rid of mosquitoes, and the kitty is put to bed
// with music playing and the lamp off.
#pragma once

#include "kitty_care/daily_life/Bedroom.h"
#include "kitty_care/daily_life/Mosquito.h"
#include "kitty_care/daily_life/Table_Radio.h"
#include "shell/activity/Held_Tool.h"
#include "shell/activity/Hints.h"
#include "shell/activity/Progress_Panel.h"

namespace game {

// One scene carries the level from the first piece of garbage to the lamp. The node pointers below
// start as null, so a click, move or done method may run only once the pointers it uses have been
// filled.
class Sleeping_View : public Bedroom {
public:
    // Counted from 1, so Mop is 2 and Ending is 10. A step put in between shifts the number of
    // those after it.
    enum Step { Garbage = 1, Mop, Freshener, Mosquitoes, Radio, To_Bed, Blanket, Music, Lamp, Ending };
    static constexpr int Garbage_Count = 7;

    static ScenePtr createScene() { return scene_of<Sleeping_View>(); }
    Sleeping_View();

private:
    void Build_Room();
    void Build_Kitties();
    void Hide_Slot();
    void Build_Mess();
    void Build_Tools();
    void Preload_Sound();
    void Dustbin_Entry();
    void Particle_Create(const char* file, const Props& props);
    // Needs `progress` to be assigned already, as it is null at first.
    void ProgressBar_In_Out() { progress->Fade_With_Bar(0.25); }

    void Hand_Indication_Call();
    void Tool_Pick_Indication();
    void Reset_Hints() override;
    void Hint_After(double seconds) { after(seconds, &Sleeping_View::Hand_Indication_Call); }

    void Touch_Began() override;
    void Touch_Moved() override;
    void Touch_Ended() override;
    void Curtain_Tap();
    void Tap_Sound();
    // The cheap tests come first, and a thing that is hidden or still in the middle of an action
    // is refused even if the finger is on it.
    bool Can_Pick(const Node& thing) const { return thing.visible && !thing.busy() && Touched(thing); }
    void Click_Common_Action(Sprite& tool, const std::string& image, Vec2 grip_anchor = {0.5, 0});
    void Let_Go();
    void Tool_End();

    void Garbage_Click_Action();
    void Dustbin_Intersect();
    void Mob_Click();
    void Mob_Intersect();
    void Mob_Done();
    void Freshner_Click();
    void Freshner_Move();
    void Freshner_Done();
    void Racket_Click();
    void Racket_Move();
    void Swat_Done();
    void Radio_Click();
    void Radio_Move();
    void Walk_In();
    void Character_Click();
    void Character_Set();
    void Blanket_Click();
    void Start_Radio();
    void Lamp_Click();
    void View_Done();

    // Copied from the base class's pointer before this constructor's body runs; if `panel` were
    // set again later, this copy would keep the old value.
    Setting_Panel* Sleeping_STN = panel;
    Skeleton* sleeping_kitty = nullptr;
    Skeleton* walking_kitty = nullptr;
    Skeleton* standing_kitty = nullptr;
    Table_Radio* table_radio = nullptr;
    Sprite* night = nullptr;

    // The braces make the entries null until they are assigned, here and in the two arrays below.
    std::array<Sprite*, Garbage_Count> garbage{};
    std::array<Sprite*, 2> puddles{};
    std::array<Mosquito*, 3> mosquitoes{};

    Sprite* dustbin = nullptr;
    Sprite* tool_plate = nullptr;
    Sprite* mop_thumb = nullptr;
    Sprite* freshener_thumb = nullptr;
    Sprite* racket_thumb = nullptr;
    Sprite* radio_thumb = nullptr;
    Progress_Panel* progress = nullptr;
    Held_Tool* held_tool = nullptr;
    Sprite* spray = nullptr;
    Sprite* smash = nullptr;
    Particles* mop_particle = nullptr;
    Particles* flowers = nullptr;

    Sprite* picked = nullptr;  // the thumb or piece of garbage that the held tool stands for
    bool praised_smell = false;
    int blanket_frame = Turned_Down;
    // Separate from her_sound, so that the two keep their own state.
    Tool_Sound curtain_sound;
    Tool_Sound her_sound;  // her steps, and later her snoring
};

}  // namespace game
