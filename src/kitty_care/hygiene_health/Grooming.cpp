/*
 * Gives the grooming scenes their shared tool parts and the way from a tool's pick to the end of
 * its step. A scene supplies Job_Done and Tool_Entry_Exit, and Check_Tool_Done joins the two.
 * Add_Tool_Parts must run before a tool is picked.
 */
#include "kitty_care/hygiene_health/Grooming.h"

namespace game {

Skeleton& Grooming::Add_Front_Kitty(const Props& props) {
    return add<Skeleton>(props, kitty_asset("Front_Kitty_%d.json", Selected_Character),
                         kitty_asset("Front_Kitty_%d.atlas", Selected_Character));
}

void Grooming::Add_Tool_Parts(double probe_scale) {
    progress = &add<Star_Progress_Panel>({.at = {505 + Max_Gap_WIDTH, 986}, .scale = Item_Scale, .z = 1});
    held_tool = &add<Held_Tool>({.scale = Item_Scale, .z = 2});
    ghost = &add<Ghost_Hint>({.z = 2});
    probe =
        &add_sprite(kitty_asset("BT_Level.png"), {.at = Park_Position, .scale = probe_scale, .z = 2, .visible = false});
    pointer = &add<Pointer_Hint>({.z = 2});
    done_particle = &add<Particles>({.at = {318.29, 563.73}, .z = 2}, kitty_asset("KBV_Tool_Done_Particle.plist"),
                                    Positioning::Grouped);
}

Rect Grooming::Probe_Box_At(Vec2 at) const {
    // From its size, not its box: parked far off, its box has lost the precision.
    return Rect::around(at, {probe->size.width * probe->scale.x, probe->size.height * probe->scale.y});
}

void Grooming::Bring_Progress_In(Sprite& thumb) {
    // The thumb's name serves as the flag. The first pick finds another name and brings the panel
    // in, and later picks find "CLICK" and leave it alone.
    if (std::exchange(thumb.name, "CLICK") != "CLICK") Progress_Entry_Exit();
}

void Grooming::Tap_Sound() {
    Reset_Hints();
    play_kitty_sound("Button_Press.mp3");
}

void Grooming::Click_Common_Action(Sprite& thumb, const std::string& image, const Grip& grip) {
    Tap_Sound();
    thumb.visible = false;
    held_tool->Take(image, touch_point, grip);
    ghost->Park();
    Tap_Indication();
    Begin_Drag();
}

void Grooming::Check_Tool_Done() {
    // Finish_Step is reached only when the job is done, and if it refuses, the next step is not
    // scheduled a second time.
    if (!Job_Done() || !Finish_Step()) return;
    after(0.5, &Grooming::Progress_Entry_Exit);
    after(1, &Grooming::Tool_Entry_Exit);
}

}  // namespace game
