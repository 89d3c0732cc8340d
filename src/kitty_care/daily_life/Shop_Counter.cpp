/*
 * Carries things on a held tool that hangs 50 above the finger. Click_Common_Action hides the
 * thing itself and starts the drag, Touch_Moved follows the finger, and Return_To ends a drag that
 * missed; a drop that hits is left to the derived screen.
 */
#include "kitty_care/daily_life/Shop_Counter.h"

namespace game {
namespace {

constexpr Vec2 Above_The_Finger{0, 50};

}  // namespace

Shop_Counter::Shop_Counter(int first_step) : Shop(/*reports=*/false, first_step) {
    held_tool = &add<Held_Tool>({.z = 4});
}

void Shop_Counter::Add_Kitty_Behind_Table(Vec2 at) {
    kitty = &add<Skeleton>({.at = at, .scale = 0.55}, Kitty_skeletonData.at(Selected_Character));
    kitty->loop("Normal");
    Hide_Slot(*kitty);
    // Added after the kitty, so that the table covers its lower part.
    add_sprite(kitty_asset("SBV_Table.png"), {.at = {320, 100}});
}

void Shop_Counter::Hide_Slot(Skeleton& kitty) {
    Hide_Slots(kitty, Extra_Slots() + Night_Dress_Slots() + Slots{"L_Leg_Nail_2", "R_Leg_Nail_2"});
}

void Shop_Counter::Click_Common_Action(Sprite& thing, const std::string& image, double held_scale) {
    Reset_Hints();
    play_kitty_sound("Button_Press.mp3");
    thing.visible = false;
    held_tool->Take(image, touch_point + Above_The_Finger, {.scale = held_scale});
    Begin_Drag();
}

void Shop_Counter::Touch_Moved() {
    if (tool_held) held_tool->position = touch_point + Above_The_Finger;
}

void Shop_Counter::Return_To(Sprite& home) {
    play_kitty_sound("Tool_Exit.mp3");
    held_tool->Send_Home(home, 0.5);
    Reset_Began();
}

}  // namespace game
