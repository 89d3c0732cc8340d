/*
 * Plays the home making screen, with a small function for each chore that needs more than one
 * fixed gesture. Each finds what is left to do from the tags, opacity or visibility of the
 * sprites, so a chore can go on over many calls. A thing in the hand is dealt with before any
 * step.
 */
#include "mother_baby/Home_Making.h"
#include "support/player.h"

namespace harness {
namespace {

void bin_trash(Game& game) {
    const Sprite* item = First_Shown(game.sprites("HM_STrash_%d.png", Home_Making::Trash_Count));
    // One item is carried per call, and none when no trash shows.
    if (item) game.carry(*item, {130, 280});
}

void rake_leaves(Game& game) {
    const std::vector<Vec2> leaves = game.untouched_places(game.sprites("HM_Leaf_%d.png", Home_Making::Leaf_Count));
    game.work_over(game.sprite("HM_LeafTool.png"), leaves, {-115, -170}, 0.1);
}

void mop_stains(Game& game) {
    const Sprite* stain = First_Untouched(game.sprites("HM_FloorDirt_%d.png", 3));
    // With no stain left the mop still gets one place to work at, the centre of the screen.
    game.work_over(game.sprite("HM_Mob_1.png"), {stain ? stain->position : Screen_Centre}, {30, -170}, 1);
}

void place_part(Game& game) {
    const Sprite* thumb = First(game.sprites("HM_Thumb_%d.png", Home_Making::Part_Count),
                                [](const Sprite& one) { return one.opacity > 0; });
    // The thumb's tag is the number of its place: tag 3 goes to HM_SetPart_3.png, 30 below that
    // sprite's position.
    if (thumb) game.carry(*thumb, game.sprite(numbered("HM_SetPart_%d.png", thumb->tag)).position - Vec2{0, 30});
}

void serve(Game& game, const Sprite& tool) {
    // The tool is carried to the same point until its tag says Done, and after that the bowl is
    // tapped.
    if (tool.tag != Done) return game.carry(tool, {300, 440});
    game.tap(game.sprite("HM_Bowl_Up.png"));
}

void make_home(Game& game) {
    using enum Home_Making::Step;
    // Something that a toddler left in the hand goes back first.
    if (game.holding()) return game.tap(Screen_Centre);
    switch (game.step()) {
        case Trash: return bin_trash(game);
        case Rake: return rake_leaves(game);
        case Fill_Pan:
            // The pan is left alone once the step has finished, so it is not dragged again while
            // the screen moves on.
            if (!game.activity()->Step_Finished()) game.carry(game.sprite("HM_LeafPan.png"), {450, 500});
            return;
        case Empty_Pan: return game.carry(game.sprite("HM_LeafPan2.png"), {230, 350});
        case Mop: return mop_stains(game);
        case Building: return place_part(game);
        case Watering: return game.work_over(game.sprite("HM_FlowerJug.png"), {{100, 283}}, {-140, -185}, 2);
        case Meal: return serve(game, game.sprite("HM_FoodTool.png"));
        case Drink: return serve(game, game.sprite("HM_Food_Water.png"));
        default: return;
    }
}

const Player home{"Home_Making", {Home_Making::createScene, Mother_Mode, 3, make_home}};

}  // namespace
}  // namespace harness
