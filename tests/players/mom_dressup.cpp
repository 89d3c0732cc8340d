#include <cmath>

#include "mother_baby/Mom_Dressup_View.h"
#include "support/player.h"

namespace harness {
namespace {

// The screen does not show which categories have had their turn, so the clock goes round them.
void dress(Game& game) {
    constexpr std::array Thumbs{"DV_Top_Thumb_2.png", "DV_Pant_Thumb_2.png", "DV_Shoes_Thumb_3.png",
                                "DV_Bag_Thumb_2.png"};
    const Done_Rope& rope = game.first<Done_Rope>();
    game.wait(0.6);
    if (rope.Hangs()) return game.tap(rope.button);
    if (rope.tag == Done_Rope::Up) game.tap(game.sprite(Thumbs[std::lround(game.trace.now) % Thumbs.size()]));
}

const Player dress_up{"Mom_Dressup_View", {Mom_Dressup_View::createScene, Mother_Mode, 4, dress}};

}  // namespace
}  // namespace harness
