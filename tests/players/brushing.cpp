/*
 * Plays the washing screen: wash reads the current step, makes the gestures for it and returns.
 * Steps with a fixed place rub, carry or tap at set points, while the face steps go through the
 * kitty's own foam and drops. Nothing is stored here between calls, as the step and the sprites'
 * tags hold the progress.
 */
#include "kitty_care/hygiene_health/Brush_Bath_Mouth_View.h"
#include "support/player.h"

namespace harness {
namespace {

// Picks the tool and rubs at each target with that tag. `reach` is from the finger to where it works.
void rub_over(Game& game, const char* thumb, const std::vector<Sprite*>& targets, int stage, Vec2 reach) {
    if (!game.pick(game.sprite(thumb))) return;
    for (const Sprite* target : targets) {
        // Soaping asks for NoTag and showering for Done, so the same foam list serves both steps
        // and sprites at another stage are passed over.
        if (target->tag != stage) continue;
        // With a reach of {10, 50}, a target at (320, 500) puts the finger at (310, 450).
        const Vec2 finger = target->position_in(game.screen()) - reach;
        game.slide_and_rub(finger, finger + Vec2{-10, -10}, 0.15);
    }
    game.slide(Screen_Centre, 10);  // the job counts as done only on a later move
    game.up();
}

void tap_a_germ(Game& game) {
    if (const Sprite* germ = First_Untouched(game.sprites("BBM_Germs_%d.png", 6))) game.tap(*germ);
    // The wait stands outside the condition, so game time moves on even when no untouched germ was
    // found.
    game.wait(0.3);
}

void wash(Game& game) {
    using enum Brush_Bath_Mouth_View::Step;
    const Sprite_Kitty& kitty = game.first<Sprite_Kitty>();
    switch (game.step()) {
        case Wipe_Nose: return game.rub_with(game.sprite("BBM_TissueBox.png"), {300, 600}, {340, 600}, 1.6);
        case Soap_Hands: return game.rub_with(game.sprite("BBM_Saop.png"), {400, 320}, {230, 320}, 2.5);
        case Rinse_Hands: return game.tap(game.sprite("BBM_Valve.png"));
        case Dry_Hands: return game.rub_with(game.sprite("BBM_Towel.png"), {380, 320}, {250, 320}, 2.5);
        case Germs: return tap_a_germ(game);
        case Toothpaste: return game.carry(game.sprite("BBM_ToothPaste.png"), {250, 400});
        case Brush_Teeth: return game.rub_with(game.sprite("BBM_ToothBrush.png"), {530, 670}, {530, 510}, 2.5);
        case Scrape_Tongue: return game.rub_with(game.sprite("BBM_ToungCleaner.png"), {320, 460}, {320, 400}, 4.5);
        case Soap_Face: return rub_over(game, "BBM_Saop.png", kitty.foam, NoTag, {10, 50});
        case Shower_Face: return rub_over(game, "BBM_Shower.png", kitty.foam, Done, {-38, 167});
        case Dry_Face: return rub_over(game, "BBM_Towel.png", kitty.drops, NoTag, {0, 40});
        default: return;
    }
}

const Player brushing{"Brush_Bath_Mouth_View", {Brush_Bath_Mouth_View::createScene, Kitty_Mode, 2, wash}};

}  // namespace
}  // namespace harness
