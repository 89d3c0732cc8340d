/*
 * Plays the daycare screen by bringing the tool of the current step to the places that need it.
 * The thumb, the reach and the usual target come from Tool_Of, and the switch covers the steps
 * that need more than that. Places are looked up from the sprites that still show, so work left
 * over is found again on the next call.
 */
#include "mother_baby/Daycare_Tools.h"
#include "support/player.h"

namespace harness {
namespace {

using enum DaycareView::Step;

// Where the things with this picture are that still show.
std::vector<Vec2> places_of(const Game& game, const std::string& image) {
    std::vector<Vec2> places;
    for (const Sprite* thing : game.sprites(image)) {
        if (thing->visible && thing->opacity > 0) places.push_back(game.centre_of(*thing));
    }
    return places;
}

std::vector<Vec2> nails(const Game& game, int stage) {
    std::vector<Vec2> places;
    for (int k = 1; k <= 3; ++k) {
        // For stage 2 the pictures are DCV_Cut_Nail_2_1.png to DCV_Cut_Nail_2_3.png.
        for (const Vec2 nail : places_of(game, numbered("DCV_Cut_Nail_%d_%d.png", stage, k))) places.push_back(nail);
    }
    return places;
}

// Brings the working end of the step's tool to each point in turn, and rubs there.
void work_on(Game& game, const std::vector<Vec2>& points, double seconds_each, Vec2 to_tip = {}) {
    const Daycare_Tool& tool = Tool_Of(game.step());
    // to_tip is added to the tool's own reach, which lets a step shift the contact point without
    // changing the tool's entry.
    game.work_over(game.sprite(tool.thumb), points, tool.reach + to_tip, seconds_each);
}

void look_after_baby(Game& game) {
    switch (game.step()) {
        case Busy: return;
        case Dirty_Diaper: return game.drag({324, 349}, {110, 327});
        case Cream: return work_on(game, places_of(game, "baby_red_durt.png"), 0);
        case Magnifier: {
            // The nail slot's opacity tells which paw is in need: x is 413 while the right one
            // shows and 233 otherwise.
            const bool right_paw = game.first<Skeleton>().slot_alpha("R_DSV_Nail") > 0;
            return work_on(game, {{right_paw ? 413 : 233, 399}}, 0);
        }
        case Nail_Cutter: return work_on(game, nails(game, 1), 0);
        case Nail_File: return work_on(game, nails(game, 2), 1.2, {-52, 35});
        case Rub_In:
            game.down({300, 500});
            game.rub({300, 500}, {360, 530}, 2);
            return game.up();
        case Towel: return work_on(game, {{320, 520}}, 4);
        // The remaining steps need a single touch at the target given by the tool itself.
        default: return work_on(game, {Tool_Of(game.step()).target}, 0);
    }
}

const Player daycare{"DaycareView", {DaycareView::createScene, Mother_Mode, 6, look_after_baby}};

}  // namespace
}  // namespace harness
