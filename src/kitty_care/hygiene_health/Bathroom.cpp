#include "kitty_care/hygiene_health/Bathroom.h"

namespace game {

Bathroom::Bathroom(const Setup& setup) : Activity(setup) {
    background = &add_sprite(kitty_asset("KBV_BG.png"), {.at = Screen_Centre});
}

// ---- Building ----

Skeleton& Bathroom::Add_Kitty(const Props& props) {
    auto& kitty = add<Skeleton>(props, kitty_asset("Front_Kitty_%d.json", Selected_Character),
                                kitty_asset("Front_Kitty_%d.atlas", Selected_Character));
    kitty.loop("Normal");
    Hide_Slot(kitty);
    return kitty;
}

void Bathroom::Hide_Slot(Skeleton& kitty) {
    Hide_Slots(kitty, Wardrobe_Slots() + Costume_Slots() + Night_Dress_Slots() + Default_Top_Slots() + Neglect_Slots() +
                          Symptom_Slots());
}

std::vector<Sprite*> Bathroom::Add_Drops(Node& parent, std::span<const Vec2> places) {
    std::vector<Sprite*> drops;
    for (const Vec2 at : places) {
        drops.push_back(&parent.add_sprite(kitty_asset("KBV_Water_Drop.png"), {.at = at, .scale = Item_Scale}));
    }
    return drops;
}

void Bathroom::Add_Bottom_Panel() {
    add_sprite(kitty_asset("KBV_Bottom_Panel.png"), {.at = {320, 50 - Max_Gap_HEIGHT}, .scale = Item_Scale});
}

Sprite& Bathroom::Add_Thumb(const std::string& image, double x, double thumb_scale) {
    return add_sprite(image, {.at = {x, -409.02 - Max_Gap_HEIGHT}, .scale = thumb_scale});
}

void Bathroom::Add_Tool_Parts(double probe_scale) {
    progress = &add<Star_Progress_Panel>({.at = {505 + Max_Gap_WIDTH, 986}, .scale = Item_Scale, .z = 1});
    held_tool = &add<Held_Tool>({.scale = Item_Scale, .z = 2});
    ghost = &add<Ghost_Hint>({.z = 2});
    probe =
        &add_sprite(kitty_asset("BT_Level.png"), {.at = Park_Position, .scale = probe_scale, .z = 2, .visible = false});
    pointer = &add<Pointer_Hint>({.z = 2});
    done_particle = &add<Particles>({.at = {318.29, 563.73}, .z = 2}, kitty_asset("KBV_Tool_Done_Particle.plist"),
                                    Positioning::Grouped);
}

// ---- Picking a tool and putting it back ----

void Bathroom::Reset_Pointer() {
    Cancel_Hints();
    pointer->Reset();
}

void Bathroom::Offer(Sprite& thumb) {
    Scale_In_out(thumb, 0, Endless);
    after(0, &Bathroom::Tool_Indication);
}

void Bathroom::Bring_Progress_In(Sprite& thumb) {
    if (std::exchange(thumb.name, "CLICK") != "CLICK") Progress_Entry_Exit();
}

void Bathroom::Tap_Sound() {
    Reset_Pointer();
    play_sound(kitty_asset("Button_Press.mp3"));
}

void Bathroom::Click_Common_Action(Sprite& thumb, const std::string& image, const Grip& grip) {
    Tap_Sound();
    thumb.visible = false;
    held_tool->Take(image, touch_point, grip);
    ghost->Park();
    Tap_Indication();
    Begin_Drag();
}

void Bathroom::Put_Back(Sprite& thumb) {
    probe->position = Park_Position;
    held_tool->Stop_Particles();
    held_tool->Send_Home(thumb, 0.5, [this] { Check_Tool_Done(); });
    Reset_Began();
}

void Bathroom::Reset_Began() {
    ghost->Park();
    End_Drag();
}

// ---- Finishing a tool ----

void Bathroom::Finish_Tool(Sprite& thumb) {
    thumb.tag = Done;
    thumb.stop_actions();
    thumb.scale = Item_Scale;
    progress->Celebrate();
    after(0.5, &Bathroom::Tool_Done_Particle);
}

void Bathroom::Check_Tool_Done() {
    if (!Job_Done() || !Finish_Step()) return;
    after(0.5, &Bathroom::Progress_Entry_Exit);
    after(1, &Bathroom::Tool_Entry_Exit);
}

void Bathroom::Throttled_Voice(int voices) {
    if (Throttle(*background, 5)) Happy_Voice(voices);
}

}  // namespace game
