/*
 * Builds the room, the patient and the shared tools, and carries a tool through pick, drag and
 * release for the stage classes. Touch_Began filters the touch and hands it to the stage's
 * Touch_Step, which may call Hand_Object_Click to take the thumb's tool. Touch_Ended lets
 * Drop_Tool judge the release and sends a tool that is still held back home. A stage has to call
 * Add_Side_Plate before it uses the plate or the thumb.
 */
#include "kitty_care/hygiene_health/Doctor_Visit.h"

namespace game {

// ---- Building ----

Doctor_Visit::Doctor_Visit(Corner direction, const char* first_animation, const Slots& ailments)
    : Activity({.direction = direction, .first_step = 0, .panel_z = 5}) {
    background = &Create_Sprt(*this, "DV_BG.png", {.at = Screen_Centre, .z = 1});
    clock = &Create_Sprt(*this, "DV_Clock.png", {.at = {105, 937}, .scale = Item_Scale, .z = 1});
    // The hands are children of the clock, anchored at their feet on its centre, so they turn
    // about the spindle and rock along with the clock.
    const Props on_spindle{.at = clock->size.centre(), .anchor = {0.5, 0}, .z = 1};
    hour_hand = &Create_Sprt(*clock, "DV_Clock_Fork_1.png", on_spindle);
    minute_hand = &Create_Sprt(*clock, "DV_Clock_Fork_2.png", on_spindle);

    kitty = &add<Skeleton>({.at = {320, 100}, .scale = 0.55, .z = 1}, Kitty_skeletonData.at(Selected_Character));
    kitty->loop(first_animation);
    Hide_Slot(ailments);

    progress = &add<Progress_Panel>({.scale = Item_Scale, .z = 4}, kitty_asset("DV_Progress_Back.png"),
                                    kitty_asset("DV_Progress_Up.png"));
    pointer = &add<Pointer_Hint>({.z = 4});
    held_tool = &add<Held_Tool>({.z = 4});
    done_particle = &add<Particles>({.at = {290.13, 510}, .scale = 0.7, .z = 4}, kitty_asset("DV_Tool_Particle.plist"),
                                    Positioning::Grouped);
    after(0.5, &Doctor_Visit::Enter_Effect);
}

void Doctor_Visit::Hide_Slot(const Slots& ailments) {
    // The stage's ailments are taken out of the list of slots to hide, so those alone of the
    // listed ones stay as they are.
    Hide_Slots(*kitty, Extra_Slots() + Night_Dress_Slots() + Slots{"L_Leg_Nail_2", "R_Leg_Nail_2"} - ailments);
}

void Doctor_Visit::Add_Side_Plate(const char* thumb_image, Vec2 from_corner, Vec2 thumb_anchor) {
    // Parked 500 beyond its resting place at -Max_Gap_WIDTH, the same 500 that Plate_In and
    // Plate_Out move it by. The three numbers must agree.
    side_plate = &Create_Sprt(*this, "DV_Hand_Thumb.png",
                              {.at = {-Max_Gap_WIDTH - 500, 80}, .scale = Item_Scale, .z = 3, .visible = false});
    thumb = &Create_Sprt(*side_plate, thumb_image,
                         {.at = Vec2{side_plate->size.width, 0} + from_corner, .anchor = thumb_anchor});
}

void Doctor_Visit::Preload(std::initializer_list<const char*> sounds) {
    Preload_Sounds({"Button_Press.mp3", "DV_Kitty_Sad.mp3", "PanelIn.mp3", "PanelOut.mp3", "Sparkle_Tool_SFX.mp3",
                    "Laugh.mp3", "Tool_Exit.mp3", "Tool_Enable_SFX.mp3"});
    Preload_Sounds(sounds);
}

void Doctor_Visit::Enter_Effect() {
    play_kitty_sound("DV_Kitty_Sad.mp3");
    minute_hand->run(forever(rotate_by(8, 360)));
    // The hour hand waits 8 seconds, the time of one round of the minute hand, and then moves 5
    // degrees in one second.
    hour_hand->run(forever(delay(8), rotate_by(1, 5)));
}

// ---- The side plate and the pointer ----

Action Doctor_Visit::Plate_In(const char* prompt) {
    return sequence(kitty_sound("PanelIn.mp3"), Slide_In(0.7, {500, 0}), kitty_sound(prompt));
}

Action Doctor_Visit::Plate_Out() {
    return sequence(kitty_sound("PanelOut.mp3"), back_in(move_by(0.7, {-500, 0})));
}

Action Doctor_Visit::Show_Thumb(const char* image) {
    // Runs later, as a part of a sequence. Only the pointer is captured, so the name must outlive
    // the action, as a string literal does.
    return [this, image] {
        thumb->set_image(kitty_asset(image));
        thumb->visible = true;
    };
}

Action Doctor_Visit::Cheer_Up() {
    return [this] { kitty->loop("Happy"); };
}

void Doctor_Visit::Point_From_Plate(float dx, Vec2 target, double linger) {
    pointer->Glide(side_plate->position + Vec2{dx, 30}, target, linger);
}

// ---- Touches ----

void Doctor_Visit::Touch_Began() {
    if (!Takes_Touch()) return;
    Touch_Step();
    Touch_Scenery();
}

void Doctor_Visit::Touch_Ended() {
    if (!tool_held) return;
    Drop_Tool();
    // Asked again because a drop that succeeds has ended the drag inside Drop_Tool, and its tool
    // must not be sent home here.
    if (!tool_held) return;
    Tool_End();
    after(1, &Doctor_Visit::Tool_Indication);
}

void Doctor_Visit::Clock_Click() {
    // The zoom view is null in a stage without one, hence the test before Shown. While it is up,
    // the clock does not answer.
    if (!Touched(*clock) || clock->busy() || (zoom_view && zoom_view->Shown())) return;
    play_kitty_sound("Tool_Enable_SFX.mp3");
    clock->run(rotate_to(0.25, 7), repeat(2, Rock(0.25, -7)), rotate_to(0.25, 0));
}

bool Doctor_Visit::Hand_Object_Click(const char* use_image, Vec2 grip_anchor) {
    if (thumb->busy() || !Picked(*thumb, step)) return false;
    Click_Common_Action(*thumb, kitty_asset(use_image), touch_point, {.anchor = grip_anchor});
    return true;
}

void Doctor_Visit::Click_Common_Action(Sprite& thing, const std::string& use_image, Vec2 at, const Grip& grip) {
    Reset_Hints();
    play_kitty_sound("Button_Press.mp3");
    // Tool_End dereferences this, so it has to be set before a drag can begin.
    picked = &thing;
    thing.visible = false;
    held_tool->Take(use_image, at, grip);
    Tap_Indication();
    Begin_Drag();
}

void Doctor_Visit::Tool_End() {
    play_kitty_sound("Tool_Exit.mp3");
    held_tool->Send_Home(*picked, 0.5);
    Reset_Began();
}

// ---- Progress and rewards ----

void Doctor_Visit::Kill_Germ(Sprite& germ, double fill_seconds) {
    background->run(delay(0.25));
    zoom_view->Kill(germ);
    // Must follow Kill, so that the percentage already counts this germ.
    progress->bar.run(progress_to(fill_seconds, zoom_view->Percent_Killed()));
}

void Doctor_Visit::Reward(Vec2 at, double wait) {
    done_particle->position = at;
    after(wait, &Doctor_Visit::Tool_Completed_Particle);
}

void Doctor_Visit::Tool_Completed_Particle() {
    done_particle->restart();
    Appriciation();
    play_kitty_sound("Sparkle_Tool_SFX.mp3");
    run(delay(1), kitty_sound("Laugh.mp3"));
}

void Doctor_Visit::View_Done() {
    Particle(*this, background->position, 0, Falling_Stars, 1);
    after(2, &Doctor_Visit::Leave);
}

}  // namespace game
