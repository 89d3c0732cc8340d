/*
 * Plays the shopping trip, the checkout and the meal that follows. Shopping and eating both work
 * from a list on the screen: wanted reads which products are still open there, and the first of
 * them is tapped. The checkout carries bills while paying and bags otherwise. No product is
 * remembered between calls, as the list itself shows the progress.
 */
#include "kitty_care/daily_life/Eating_View.h"
#include "kitty_care/daily_life/Shopping_Bill_View.h"
#include "kitty_care/daily_life/Shopping_View.h"
#include "support/fresh_globals.h"
#include "support/player.h"

namespace harness {
namespace {

const FreshGlobals shopping_state{Store_Item_Number, Shop_Category};

// The first of these that shows on the given node.
const Sprite* shown_on(const Node& parent, const std::vector<const Sprite*>& sprites) {
    // The parent is compared by address, so the same picture on another node is not mistaken for
    // this one.
    return First(sprites, [&](const Sprite& one) { return one.parent() == &parent && one.visible; });
}

// The products that show on a list and have not turned grey.
std::vector<Product> wanted(const Game& game, const Sprite& list) {
    std::vector<Product> products;
    // Two sets of eight give 16 candidates, tried set by set, so the front of the result is the
    // lowest number of the lowest open set.
    for (int set = 1; set <= 2; ++set) {
        for (int number = 1; number <= 8; ++number) {
            const Product product{set, number};
            const Sprite* line = shown_on(list, game.sprites(product.Panel_Image()));
            // A product that is not on this list has no line here, and one that is no longer white
            // has been dealt with.
            if (line && line->colour == White) products.push_back(product);
        }
    }
    return products;
}

void shop(Game& game) {
    if (game.step() != Shopping_View::Picking) return;
    const std::vector<Product> products = wanted(game, game.sprite("SV_Panel.png"));
    // While the step is Picking, the list must hold at least one open product for front to be
    // valid.
    game.tap(game.sprite(products.front().Rack_Image()));
    game.wait(1);
}

void check_out(Game& game) {
    if (game.step() == Shopping_Bill_View::Paying) {
        // All the bills are handed over in a single call, one drag after another.
        for (const Sprite* bill : game.sprites("SBV_Bill_3.png")) game.carry(*bill, {470, 290});
    } else if (const Sprite* bag = shown_on(game.screen(), game.sprites("SBV_Bag_Back.png"))) {
        game.carry(*bag, {130, 310});
    }
}

void feed(Game& game) {
    const Node& plate = *game.sprite("EV_Food_1_2_1.png").parent();
    // The plate is the parent of the food picture. It goes to the mouth before anything new is
    // chosen from the list.
    if (plate.visible || game.holding()) return game.carry(plate, {375, 500});
    const Sprite& list = game.sprite("EV_Panel.png");
    if (const std::vector<Product> products = wanted(game, list); !products.empty()) {
        // The line is sure to be found, because wanted has just found it by the same search.
        game.tap(*shown_on(list, game.sprites(products.front().Panel_Image())));
    }
    game.wait(0.3);
}

const Player trip{"Shopping_View", {Shopping_View::createScene, Kitty_Mode, 5, shop}};
const Player checkout{"Shopping_Bill_View", {Shopping_Bill_View::createScene, Kitty_Mode, 5, check_out}};
const Player meal{"Eating_View", {Eating_View::createScene, Kitty_Mode, 5, feed}};

}  // namespace
}  // namespace harness
