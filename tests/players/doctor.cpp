/*
 * Plays the throat, ear and fever screens. In each, a function maps the step to a gesture, and
 * apply does the common one of taking what the side plate offers to a point. Where a step covers
 * two ears or two eyes, the opacity of a skeleton slot tells which side is next. The germ hunts
 * tap one germ per call.
 */
#include "kitty_care/hygiene_health/Doctor_View_Ear_Cleaning.h"
#include "kitty_care/hygiene_health/Doctor_View_Fever.h"
#include "kitty_care/hygiene_health/Doctor_View_Throat.h"
#include "support/player.h"

namespace harness {
namespace {

// Takes what the side plate offers to the point, and stirs it there for a while.
void apply(Game& game, Vec2 to, double seconds = 0) {
    // The offer is the first child of the hand thumb, so one must be there when a step calls this.
    game.rub_with(*game.sprite("DV_Hand_Thumb.png").children().front(), to, to + Vec2{6, 6}, seconds);
}

void tap_a_germ(Game& game, float lowest) {
    // Germs below the given height are left alone: the throat passes 560 and the ears pass 0.
    const auto is_fair_game = [=](const Sprite& germ) { return Zoom_View::Alive(germ) && germ.position.y >= lowest; };
    if (const Sprite* germ = First(game.first<Zoom_View>().germs, is_fair_game)) game.tap(germ->position);
    game.wait(0.25);
}

void treat_throat(Game& game) {
    using enum Doctor_View_Throat::Step;
    switch (game.step()) {
        case Magnifier: return apply(game, {385, 545});
        case Tongue_Cleaner: return apply(game, {320, 250}, 4.5);
        case Germ_Hunt: return tap_a_germ(game, 560);
        case Spray: return apply(game, {390, 485}, 6);
        default: return;
    }
}

void treat_ears(Game& game) {
    using enum Doctor_View_Ear_Cleaning::Step;
    const Skeleton& kitty = game.first<Skeleton>();
    switch (game.step()) {
        case First_Torch:
        // The torch goes to x 540 while the right ear's germs show, and to 200 otherwise.
        case Second_Torch: return apply(game, {kitty.slot_alpha("R_Ear_Germs") > 0 ? 540 : 200, 800});
        case First_Hunt:
        case Second_Hunt: return tap_a_germ(game, 0);
        case Cottons:
            // The done button comes before any cotton, since its appearance means that the step
            // can be closed.
            if (const Sprite& done = game.sprite("DV_Ear_Done.png"); done.visible) return game.tap(done);
            game.carry(game.sprite("DV_Ear_Panel_Thumb_1.png"),
                       {kitty.slot_alpha("R_Ear_Cotton_1") > 0 ? 200 : 440, 740});
            return;
        default: return;
    }
}

void treat_fever(Game& game) {
    using enum Doctor_View_Fever::Step;
    const Skeleton& kitty = game.first<Skeleton>();
    const Sprite& spoon = game.sprite("DV_Syrup_Spoon.png");
    switch (game.step()) {
        case Thermometer: return apply(game, {425, 625});
        case Ice_Bag: return apply(game, {320, 780});
        case Eye_Drops: return apply(game, {kitty.slot_alpha("L_Red_Eye") > 0 ? 280 : 400, 700});
        // The bottle is taken to wherever the spoon is now, and the next step carries that spoon
        // to the mouth.
        case Bottle: return apply(game, spoon.position);
        case Spoon: return game.carry(spoon, {400, 610});
        default: return;
    }
}

const Player throat{"Doctor_View_Throat", {Doctor_View_Throat::createScene, Kitty_Mode, 8, treat_throat}};
const Player ears{"Doctor_View_Ear_Cleaning", {Doctor_View_Ear_Cleaning::createScene, Kitty_Mode, 8, treat_ears}};
const Player fever{"Doctor_View_Fever", {Doctor_View_Fever::createScene, Kitty_Mode, 8, treat_fever}};

}  // namespace
}  // namespace harness
