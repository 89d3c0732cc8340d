/*
 * Holds a close-up with its germs and counts the dead ones. A germ's sprite carries its state: the
 * tag is its kind, the name says whether it was killed. Kill changes picture and name, and
 * Revive_Germs turns both back for another round.
 */
#include "kitty_care/hygiene_health/Zoom_View.h"

#include "kitty_care/Kitty.h"

namespace game {
namespace {

// Of each kind's burst.
constexpr std::array<Colour, 6> Germ_Colours{
    {{32, 146, 255}, {244, 111, 150}, {123, 159, 9}, {249, 191, 52}, {249, 191, 52}, {236, 76, 227}}};

std::string Living_Image(int kind) {
    return kitty_asset("DV_Zoom_Germs_%d.png", kind);
}

}  // namespace

Zoom_View::Zoom_View(const std::string& backdrop_image) : backdrop(add_sprite(backdrop_image, {.at = Screen_Centre})) {
    position = Park_Position;
    opacity = 0;
    cascades_opacity = true;
}

Sprite& Zoom_View::Add_Germ(Vec2 at) {
    // Kinds go round in the order of adding: the seventh germ is of kind 1 again.
    const int kind = static_cast<int>(germs.size() % Germ_Colours.size()) + 1;
    return *germs.emplace_back(&add_sprite(Living_Image(kind), {.at = at, .scale = Item_Scale, .tag = kind}));
}

void Zoom_View::Add_Label(const std::string& text) {
    label = &add<Label>({.at = {320, 250}, .visible = false}, text,
                        TextStyle{.font = kitty_asset("MilkyNice-Clean.ttf"), .size = 40});
    label->run(forever(jump_by(1, {}, 25, 2), delay(2)));
}

void Zoom_View::Kill(Sprite& germ) {
    play_kitty_sound("DV_Geams_Kill.mp3");
    germ.stop_actions();
    germ.name = "KILL";
    germ.set_image(kitty_asset("DV_Zoom_Kill_Germs_%d.png", germ.tag));
    germ.run(delay(0.5), fade_out(0.5));
    Germs_Particle_Create(germ, Germ_Colours.at(germ.tag - 1));
    // Call Kill for living germs only, as it counts without looking at the name.
    ++killed;
}

// Needs the label to have been added. Each germ's actions are stopped first, or a fade still
// running would go on hiding it.
void Zoom_View::Revive_Germs() {
    killed = 0;
    label->visible = false;
    label->opacity = 255;
    for (Sprite* germ : germs) {
        germ->stop_actions();
        germ->name = "NOT_KILL";
        germ->opacity = 255;
        germ->set_image(Living_Image(germ->tag));
    }
}

}  // namespace game
