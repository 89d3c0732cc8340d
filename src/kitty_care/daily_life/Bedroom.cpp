/*
 * Assembles the bedroom piece by piece and keeps a pointer to each piece that changes later.
 * Add_Bed_Back has to run before Add_Furniture, which ends by calling Make_Bed, and that works on
 * the bed's back, its front and the blanket together. Places come from the Beds table, where
 * design 1 is entry 0.
 */
#include "kitty_care/daily_life/Bedroom.h"

namespace game {
namespace {

struct Bed {
    Vec2 at;
    Vec2 blanket_at;
    bool has_front;
};
constexpr std::array<Bed, Bedroom_Designs> Beds{{
    {{431.79, 521.92}, {471.89, 488.64}, true},
    {{442.88, 562}, {496.64, 486.08}, true},
    {{450.56, 502.29}, {482.13, 451.94}, true},
    {{438.61, 509.97}, {527.36, 476.69}, false},
    {{416.43, 548.37}, {494.93, 490.34}, false},
}};

// The rest of an unfinished hop would carry it away from the new place.
void Settle(Node& piece, Vec2 at) {
    piece.stop_actions();
    piece.position = at;
}

}  // namespace

void Bedroom::Add_Room(int curtain_design) {
    background = &add_sprite(kitty_asset("KWV_BG.png"), {.at = Screen_Centre});
    add_sprite(kitty_asset("KWV_Window.png"), {.at = {198.83, 876.05}, .scale = Item_Scale});
    curtain =
        &add_sprite(kitty_asset("KWV_Curtain_%d_1.png", curtain_design), {.at = {186.88, 884.58}, .scale = Item_Scale});
}

void Bedroom::Add_Lamp(const char* image, const Props& props) {
    lamp = &add_sprite(kitty_asset(image), props);
    // A child of the lamp, so its place is relative to the lamp and it follows the lamp's scaling.
    lamp_light = &lamp->add_sprite(kitty_asset("Sleep_Lamp_Light.png"), {.at = {60, -90}});
}

void Bedroom::Add_Bed_Back() {
    // It has neither picture nor place until Make_Bed gives it both. It is added this early so
    // that a sleeper can come between it and the blanket.
    bed_back = &add<Sprite>({.scale = Item_Scale});
}

void Bedroom::Add_Furniture(int bed_design, int blanket_design, int blanket_frame) {
    blanket = &add_sprite(kitty_asset("KWV_Blanket_%d_%d.png", blanket_design, blanket_frame), {.scale = Item_Scale});
    bed_front = &add<Sprite>({.scale = Item_Scale});
    // Needs all three bed pieces, so it comes after the front has been added.
    Make_Bed(bed_design);
    add_sprite(kitty_asset("KWV_Table.png"), {.at = {32.43, 469.01}, .scale = Item_Scale});
}

void Bedroom::Add_Mat() {
    mat = &add_sprite(kitty_asset("KWV_Mat.png"), {.at = {203.09, 193.38}, .scale = Item_Scale});
}

void Bedroom::Preload_Designs() {
    for (int design = 1; design <= Bedroom_Designs; ++design) {
        Preload_Pictures({kitty_asset("KWV_Bed%d_Back.png", design), kitty_asset("KWV_Curtain_%d_1.png", design),
                          kitty_asset("KWV_Blanket_%d_%d.png", design, Pulled_Up)});
        if (Beds[design - 1].has_front) Preload_Pictures({kitty_asset("KWV_Bed%d_Front.png", design)});
    }
}

// Reads the chosen designs at the moment of the call, so the choices must have been made by then.
void Bedroom::Preload_Blanket_And_Curtain() {
    Preload_Pictures({kitty_asset("KWV_Curtain_%d_2.png", SEL_Curtain)});
    for (int frame = Turned_Down; frame <= Pulled_Up; ++frame) {
        Preload_Pictures({kitty_asset("KWV_Blanket_%d_%d.png", SEL_Blanket, frame)});
    }
}

void Bedroom::Make_Bed(int design) {
    const Bed& bed = Beds[design - 1];
    bed_back->set_image(kitty_asset("KWV_Bed%d_Back.png", design));
    if (bed.has_front) bed_front->set_image(kitty_asset("KWV_Bed%d_Front.png", design));
    // A front that goes unused keeps its old picture: going from design 1 to design 4 only hides
    // it.
    bed_front->visible = bed.has_front;
    Settle(*bed_back, bed.at);
    Settle(*bed_front, bed.at);
    Lay_Blanket(design);
}

// The place depends on the bed and not on the blanket's own design, so a new bed means laying the
// blanket again.
void Bedroom::Lay_Blanket(int bed_design) {
    Settle(*blanket, Beds[bed_design - 1].blanket_at);
}

void Bedroom::Draw_Curtain(bool open) {
    curtain_open = open;
    curtain->set_image(kitty_asset(open ? "KWV_Curtain_%d_2.png" : "KWV_Curtain_%d_1.png", SEL_Curtain));
}

void Bedroom::Switch_Lamp() {
    play_kitty_sound("Lamp_OFF.mp3");
    // A slight squash that ends at scale 0.6, whatever scale the lamp was added with. The light
    // switches at once, without waiting for it.
    lamp->run(scale_to(0.2, {0.6, 0.57}), scale_to(0.2, 0.6));
    lamp_light->visible = !lamp_light->visible;
}

}  // namespace game
