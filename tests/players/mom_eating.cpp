/*
 * Plays the meal screen by tapping the popup while it is open, and otherwise carrying one food or
 * the spoon to the mouth.
 */
#include "mother_baby/Mom_Eating_View.h"
#include "support/player.h"

namespace harness {
namespace {

void feed(Game& game) {
    const Sprite& popup = game.sprite("MEV_Popup.png");
    if (popup.name == "OPEN") return game.tap(popup);

    for (const char* image :
         {"MEV_Table_Item_1.png", "MEV_Table_Item_2.png", "MEV_Table_Item_3.png", "MEV_Table_Blank_Spoon.png"}) {
        const Sprite& food = game.sprite(image);
        // While something is held, the first image passes even if it is hidden.
        if (food.visible || game.holding()) return game.carry(food, {430, 700});
    }
}

const Player meal{"Mom_Eating_View", {Mom_Eating_View::createScene, Mother_Mode, 5, feed}};

}  // namespace
}  // namespace harness
