// What the three stages of the doctor visit share: the room with its clock, the patient, the side plate that brings one
// tool at a time, the pointer, and the way a tool is picked, put back and rewarded.
#pragma once

#include "kitty_care/Kitty.h"
#include "kitty_care/hygiene_health/Zoom_View.h"
#include "shell/activity/Held_Tool.h"
#include "shell/activity/Hints.h"
#include "shell/activity/Progress_Panel.h"

namespace game {

class Doctor_Visit : public Activity {
protected:
    // The kitty shows only the stage's own ailments.
    Doctor_Visit(Corner direction, const char* first_animation, const Slots& ailments);
    static Sprite& Create_Sprt(Node& parent, const char* image, const Props& props) {
        return parent.add_sprite(kitty_asset(image), props);
    }
    // The thumb's place is measured from the plate's lower right corner.
    void Add_Side_Plate(const char* thumb_image, Vec2 from_corner, Vec2 thumb_anchor);
    // These, and the sounds that all three stages use.
    static void Preload(std::initializer_list<const char*> sounds);

    // The side plate's moves. It says what to do with the tool that it has brought.
    static Action Plate_In(const char* prompt);
    static Action Plate_Out();
    Action Show_Thumb(const char* image);
    Action Cheer_Up();

    // From the tool on the plate, `dx` in from the screen's edge.
    void Point_From_Plate(float dx, Vec2 target, double linger = 1);

    // A touch that has passed the guards, and the release of a held tool. A drop that succeeds calls Reset_Began.
    virtual void Touch_Step() = 0;
    virtual void Drop_Tool() = 0;
    virtual bool Takes_Touch() const { return Ready_For_Touch({held_tool, &progress->bar, progress, side_plate}); }
    // Things that answer a touch in any step, just for fun.
    virtual void Touch_Scenery() { Clock_Click(); }
    void Touch_Began() override;
    void Touch_Ended() override;

    // False if the thumb was not touched.
    bool Hand_Object_Click(const char* use_image, Vec2 grip_anchor = {0.5, 0});
    void Click_Common_Action(Sprite& thing, const std::string& use_image, Vec2 at, const Grip& grip = {});
    virtual void Tool_End();

    // The progress panel stands level with the settings button.
    void Place_Progress(const Setting_Panel& beside, float x) {
        progress->position = {x, beside.Settings_Button().position.y};
    }
    void Progress_Entry_Exit() { progress->Fade_With_Bar(0.5); }
    // Counts a germ of the zoom view on the bar.
    void Kill_Germ(Sprite& germ, double fill_seconds);
    void Reward(Vec2 at, double wait);
    virtual void Tool_Completed_Particle();
    void View_Done();
    virtual void Leave() = 0;

    Skeleton* kitty = nullptr;
    Zoom_View* zoom_view = nullptr;  // the fever has none
    Sprite *side_plate = nullptr, *thumb = nullptr;
    Sprite* picked = nullptr;  // what the held tool stands for
    Progress_Panel* progress = nullptr;
    Held_Tool* held_tool = nullptr;
    Particles* done_particle = nullptr;

private:
    void Hide_Slot(const Slots& ailments);
    void Enter_Effect();
    void Clock_Click();

    Sprite *clock = nullptr, *hour_hand = nullptr, *minute_hand = nullptr;
};

}  // namespace game
