/*
 * Supplies the automatic players for the two bath scenes. A call looks at the current step and
 * what is still undone, makes one move and returns, so nothing is remembered between calls and
 * play can start at any step. Fixed points are used where a spot always works, and the sprites'
 * own state where work remains to be found.
 */
#include "kitty_care/hygiene_health/KittyBath_View.h"
#include "kitty_care/hygiene_health/KittyBath_View1.h"
#include "support/player.h"

namespace harness {
namespace {

const Sprite& thumb(const Game& game, int tool) {
    return game.sprite(numbered("KBV_Tool_Thumb_%d.png", tool));
}

void scrub(Game& game) {
    // Only the dirt that has not been worked on is listed, so a later call goes on where an
    // earlier one stopped.
    const std::vector<Vec2> dirts = game.untouched_places(game.sprites("KBV_Tub_Dirt_%d.png", 3));
    game.work_over(thumb(game, 1), dirts, {20, 150}, 2.2);
}

void bathe(Game& game) {
    using enum KittyBath_View::Step;
    switch (game.step()) {
        case Brush: return scrub(game);
        case Tub_Tap: return game.tap(game.sprite("KBV_Tub_Tap.png"));
        case Into_Tub: return game.tap(*game.all<Skeleton>()[1]);
        case Bubble_Bottle: return game.carry(thumb(game, 2), {320, 540});
        case Soap: {
            std::vector<const Sprite*> bare = game.sprites("KBV_Bath_foam.png");
            // A spot without foam has a scale of 0. Spots that have begun to grow are dropped,
            // which leaves the ones that still need soap.
            std::erase_if(bare, [](const Sprite* spot) { return spot->scale.x != 0; });
            return game.work_over(thumb(game, 3), game.untouched_places(bare), {0, 40}, 0.1);
        }
        case Sponge: return game.work_over(thumb(game, 4), {{300, 740}, {300, 640}}, {0, 40}, 2);
        case Shower_On:
        case Shower_Off: return game.tap(game.sprite("KBV_Shower_Tap.png"));
        case Toys:
            for (int toy = 1; toy <= 5; ++toy) {
                const Sprite& offered = game.sprite(numbered("KRV_Toy%d_Thumb.png", toy));
                // Carries the first toy that is still unmarked and leaves the rest to later calls.
                // The places are 85 apart, from x 145 for toy 1 to x 485 for toy 5, so the toys
                // don't land on each other.
                if (offered.tag == NoTag) return game.carry(offered, {60 + 85 * toy, 530});
            }
            return;
        case Head:
        case Out_Of_Tub: return game.tap({300, 770});
        case Germs:
            // With no germ left there is nothing to tap, and the call only lets time pass until
            // the step changes.
            if (const Sprite* germ = First_Untouched(game.sprites("KBV_Germs_%d.png", 6))) game.tap(*germ);
            return game.wait(0.3);
        default: return;
    }
}

void dry(Game& game) {
    // In other steps the player does nothing.
    if (game.step() == KittyBath_View1::Towel) {
        game.work_over(thumb(game, 5), game.untouched_places(game.sprites("KBV_Water_Drop.png")), {0, 150}, 0.2);
    } else if (game.step() == KittyBath_View1::Dryer) {
        game.work_over(thumb(game, 6), {{320, 650}, {320, 550}}, {-80, 280}, 3);
    }
}

const Player bath{"KittyBath_View", {KittyBath_View::createScene, Kitty_Mode, 3, bathe}};
const Player drying{"KittyBath_View1", {KittyBath_View1::createScene, Kitty_Mode, 3, dry}};

}  // namespace
}  // namespace harness
