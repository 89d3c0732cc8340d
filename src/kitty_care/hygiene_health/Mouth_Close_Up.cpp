/*
 * Builds the mouth picture with its dirt and germs, and animates it as it opens and closes. Add_To
 * has to come first, since it fills the pointers that the other methods use. Open sets each germ
 * moving without end, and Kill stops that movement and tags the germ Done, which is how a dead one
 * is told from a live one.
 */
#include "kitty_care/hygiene_health/Mouth_Close_Up.h"

#include "shell/Effects.h"
#include "shell/Game_State.h"
#include "shell/activity/Targets.h"

namespace game {
namespace {

// The order matters: place i gets germ image i + 1, and later the dead image of the same number.
constexpr std::array<Vec2, 6> Germ_Places{{{280, 230}, {397, 167}, {630, 273}, {490, 260}, {570, 166}, {380, 323}}};

}  // namespace

void Mouth_Close_Up::Add_To(Node& screen) {
    close_up = {&screen.add_sprite(kitty_asset("Black_Screen.png"),
                                   {.at = Screen_Centre, .scale = {1, 1.5}, .z = 1, .opacity = 0}),
                &screen.add_sprite(kitty_asset("BBM_Mouth_%d.png", Selected_Character),
                                   {.at = {320, 650}, .scale = 0, .z = 1})};

    // Dirt and germs are children of the picture, so they grow and shrink with it and their places
    // are in its own space.
    Sprite& mouth = *close_up.picture;
    plaques = {&mouth.add_sprite(kitty_asset("BBM_PDirts_1.png"), {.at = {453, 368}}),
               &mouth.add_sprite(kitty_asset("BBM_PDirts_2.png"), {.at = {461, 107}})};
    tongue_dirt = &mouth.add_sprite(kitty_asset("BBM_PYDirts.png"), {.at = {479, 188}});
    for (int i = 0; const Vec2 at : Germ_Places) {
        germs.at(i) = &mouth.add_sprite(kitty_asset("BBM_Germs_%d.png", i + 1), {.at = at});
        ++i;
    }
}

void Mouth_Close_Up::Open() {
    play_kitty_sound("PanelIn.mp3");
    close_up.Open(Item_Scale, fade_in(0.2));
    germs[0]->run(forever(rotate_by(2, 360)));
    germs[1]->run(forever(scale_to(0.5, 0.8), scale_to(0.5, 1)));
    germs[2]->run(forever(Rock(0.2, -5)));
    germs[3]->run(forever(rotate_by(2, -360)));
    Jelly_effect(*germs[4], 0, Endless);
    germs[5]->run(forever(scale_to(1, 0.8), scale_to(1, 1)));
}

void Mouth_Close_Up::Close() {
    play_kitty_sound("PanelOut.mp3");
    close_up.Close(sequence(delay(0.5), fade_out(0)));
}

void Mouth_Close_Up::Kill(Sprite& germ) {
    close_up.picture->run(repeat(2, Sway(0.1, {0, 3})));
    germ.tag = Done;
    // Ends the endless movement from Open. It must come before the fade is run, or it would stop
    // that as well.
    germ.stop_actions();
    germ.set_image(kitty_asset("BBM_GermsDead_%d.png", Index_Of(germs, &germ) + 1));
    germ.run(fade_out(1));
}

}  // namespace game
