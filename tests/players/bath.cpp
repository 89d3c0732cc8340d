#include "kitty_care/hygiene_health/KittyBath_View.h"
#include "kitty_care/hygiene_health/KittyBath_View1.h"
#include "support/player.h"

namespace harness {
namespace {

const Sprite& thumb(const Game& game, int tool) {
    return game.sprite(numbered("KBV_Tool_Thumb_%d.png", tool));
}

// Picks the tool and rubs around each point in turn. `reach` is from the finger to where the tool works.
void rub_over(Game& game, const Sprite& tool, const std::vector<Vec2>& points, Vec2 reach, double seconds_each) {
    if (!game.pick(tool)) return;
    for (const Vec2 point : points) {
        if (tool.tag != NoTag) break;
        game.slide(point - reach, 6);
        game.rub(point - reach, point - reach + Vec2{15, 10}, seconds_each);
    }
    game.up();
}

std::vector<Vec2> places_of(const std::vector<const Sprite*>& things) {
    std::vector<Vec2> places;
    for (const Sprite* thing : things) {
        if (thing->tag == NoTag) places.push_back(thing->position);
    }
    return places;
}

void bathe(Game& game) {
    using enum KittyBath_View::Step;
    switch (game.step()) {
        case Brush: {
            std::vector<const Sprite*> dirts;
            for (int n = 1; n <= 3; ++n) dirts.push_back(&game.sprite(numbered("KBV_Tub_Dirt_%d.png", n)));
            return rub_over(game, thumb(game, 1), places_of(dirts), {20, 150}, 2.2);
        }
        case Tub_Tap: return game.tap(game.sprite("KBV_Tub_Tap.png"));
        case Into_Tub: return game.tap(*game.all<Skeleton>()[1]);
        case Bubble_Bottle: return game.carry(thumb(game, 2), {320, 540});
        case Soap: {
            std::vector<const Sprite*> bare = game.sprites("KBV_Bath_foam.png");
            std::erase_if(bare, [](const Sprite* spot) { return spot->scale.x != 0; });
            return rub_over(game, thumb(game, 3), places_of(bare), {0, 40}, 0.1);
        }
        case Sponge: return rub_over(game, thumb(game, 4), {{300, 740}, {300, 640}}, {0, 40}, 2);
        case Shower_On:
        case Shower_Off: return game.tap(game.sprite("KBV_Shower_Tap.png"));
        case Toys:
            for (int toy = 1; toy <= 5; ++toy) {
                const Sprite& offered = game.sprite(numbered("KRV_Toy%d_Thumb.png", toy));
                if (offered.tag == NoTag) return game.carry(offered, {60 + 85 * toy, 530});
            }
            return;
        case Head:
        case Out_Of_Tub: return game.tap({300, 770});
        case Germs:
            for (int germ = 1; germ <= 6; ++germ) {
                for (const Sprite* alive : game.sprites(numbered("KBV_Germs_%d.png", germ))) {
                    game.tap(*alive);
                    game.wait(0.3);
                }
            }
            return;
        default: return;
    }
}

void dry(Game& game) {
    if (game.step() == KittyBath_View1::Towel) {
        rub_over(game, thumb(game, 5), places_of(game.sprites("KBV_Water_Drop.png")), {0, 150}, 0.2);
    } else if (game.step() == KittyBath_View1::Dryer) {
        rub_over(game, thumb(game, 6), {{320, 650}, {320, 550}}, {-80, 280}, 3);
    }
}

const Player bath{"KittyBath_View", {KittyBath_View::createScene, Kitty_Mode, 3, bathe}};
const Player drying{"KittyBath_View1", {KittyBath_View1::createScene, Kitty_Mode, 3, dry}};

}  // namespace
}  // namespace harness
