#include "mother_baby/Mom_Dressup_View.h"
#include "support/player.h"

namespace harness {
namespace {

void dress(Game& game) {
    const Done_Rope& rope = *game.all<Done_Rope>().front();
    if (rope.tag == Done_Rope::Tapped) return;
    if (rope.Hangs()) {
        game.wait(1);
        return game.tap(rope.button);
    }
    for (const char* thumb :
         {"DV_Top_Thumb_2.png", "DV_Pant_Thumb_2.png", "DV_Shoes_Thumb_3.png", "DV_Bag_Thumb_2.png"}) {
        game.wait(0.8);
        game.tap(game.sprite(thumb));
    }
}

const Player dress_up{"Mom_Dressup_View", {Mom_Dressup_View::createScene, Mother_Mode, 4, dress}};

}  // namespace
}  // namespace harness
