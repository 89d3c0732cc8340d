/*
 * Gives the washing scenes a background and the common handling of a tool. A thumb is offered with
 * an endless pulse and a hint, the held tool flies back to it when dropped, and a finished thumb
 * is tagged Done. Check_Tool_Done runs as the flight's callback, not at the moment of the drop.
 */
#include "kitty_care/hygiene_health/Bathroom.h"

namespace game {

Bathroom::Bathroom(const Setup& setup) : Grooming(setup) {
    background = &add_sprite(kitty_asset("KBV_BG.png"), {.at = Screen_Centre});
}

// ---- Building ----

Skeleton& Bathroom::Add_Kitty(const Props& props) {
    Skeleton& kitty = Add_Front_Kitty(props);
    kitty.loop("Normal");
    Hide_Slot(kitty);
    return kitty;
}

void Bathroom::Hide_Slot(Skeleton& kitty) {
    Hide_Slots(kitty, Extra_Slots() + Night_Dress_Slots() + Default_Top_Slots());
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
    // Rising by 500 brings it to 90.98 - Max_Gap_HEIGHT.
    return add_sprite(image, {.at = {x, -409.02 - Max_Gap_HEIGHT}, .scale = thumb_scale});
}

// ---- Picking a tool and putting it back ----

void Bathroom::Offer(Sprite& thumb) {
    Scale_In_out(thumb, 0, Endless);
    after(0, &Bathroom::Tool_Indication);
}

void Bathroom::Put_Back(Sprite& thumb) {
    // Moved away so that the probe does not stay where the tool was dropped.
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
    // The pulse from Offer has no end of its own, and stopping it can leave the thumb at an odd
    // size, hence the reset below.
    thumb.stop_actions();
    thumb.scale = Item_Scale;
    progress->Celebrate();
    after(0.5, &Bathroom::Tool_Done_Particle);
}

void Bathroom::Throttled_Voice(int voices) {
    // A voice that the throttle refuses is dropped, not kept for later.
    if (Throttle(*background, 5)) Happy_Voice(voices);
}

}  // namespace game
