/*
 * The constructor prepares the globals and then the panel; afterwards the derived screen drives
 * the steps and drags. Two flags gate its input: step_finished makes Playing, and so Picked, fail
 * until Next_Step, while tool_held makes Ready_For_Touch fail from Begin_Drag to End_Drag.
 */
#include "shell/activity/Activity.h"

#include <algorithm>

#include "shell/activity/Hints.h"

namespace game {

Activity::Activity(const Setup& setup) : step(setup.first_step) {
    // Direction and IS_Print must be set before the panel is added below, because it reads both
    // while it is built.
    if (setup.direction) Direction = *setup.direction;
    IS_Print = setup.reports;
    if (setup.screen_name) BridgeClass::Screen_Name(setup.screen_name);
    if (setup.hint_z) hint_layer = &add<Hand_Indication>({.z = *setup.hint_z});
    panel = &Add_Setting_Panel(setup.panel_z);
}

Sprite& Activity::Add_Item(const std::string& image, Vec2 at, int z) {
    return add_sprite(image, {.at = at, .scale = Item_Scale, .z = z});
}

Sprite& Activity::Add_Hidden(const std::string& image, Vec2 at, int z) {
    return add_sprite(image, {.at = at, .scale = Item_Scale, .z = z, .visible = false});
}

int Activity::Next_Step() {
    step_finished = false;
    return ++step;
}

bool Activity::Finish_Step() {
    // The old value comes back: the first call finds false and returns true, a second finds true
    // and returns false.
    return !std::exchange(step_finished, true);
}

bool Activity::Ready_For_Touch(std::initializer_list<const Node*> must_rest) const {
    return !PopupOpen && !tool_held && std::ranges::none_of(must_rest, &Node::busy);
}

bool Activity::Picked(const Node& thing, int its_step) const {
    return Playing(its_step) && thing.visible && thing.tag == NoTag && Touched(thing);
}

void Activity::Reset_Hints() {
    Cancel_Hints();
    if (hint_layer) hint_layer->Hide_All();
    if (pointer) pointer->Reset();
}

void Activity::Begin_Drag() {
    tool_held = true;
    panel->Hide_All_Btn();
}

void Activity::End_Drag() {
    if (background) background->stop_actions();
    tool_sound.Stop();
    panel->Show_All_Btn();
    tool_held = false;
}

void Activity::Reset_Began() {
    Reset_Hints();
    End_Drag();
}

}  // namespace game
