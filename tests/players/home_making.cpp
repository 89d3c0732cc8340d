#include "mother_baby/Home_Making.h"
#include "support/player.h"

namespace harness {
namespace {

// The first of a numbered set of pictures that passes the test, or null.
const Sprite* first_of(const Game& game, const char* format, int count, bool (*test)(const Sprite&)) {
    for (int n = 1; n <= count; ++n) {
        if (const Sprite& one = game.sprite(numbered(format, n)); test(one)) return &one;
    }
    return nullptr;
}

bool untouched(const Sprite& thing) {
    return thing.tag == NoTag;
}

// `reach` is from the finger to where the tool works.
void rub_at(Game& game, Vec2 target, Vec2 reach, double seconds) {
    game.slide(target - reach, 8);
    game.rub(target - reach, target - reach + Vec2{15, 10}, seconds);
}

void bin_trash(Game& game) {
    const Sprite* item =
        first_of(game, "HM_STrash_%d.png", Home_Making::Trash_Count, [](const Sprite& one) { return one.visible; });
    if (item) game.carry(*item, {130, 280});
}

void rake_leaves(Game& game) {
    if (!game.pick(game.sprite("HM_LeafTool.png"))) return;
    for (int n = 1; n <= Home_Making::Leaf_Count; ++n) {
        const Sprite& leaf = game.sprite(numbered("HM_Leaf_%d.png", n));
        if (untouched(leaf)) rub_at(game, leaf.position, {-115, -170}, 0.1);
    }
}

void mop_stains(Game& game) {
    if (!game.pick(game.sprite("HM_Mob_1.png"))) return;
    const Sprite* stain = first_of(game, "HM_FloorDirt_%d.png", 3, untouched);
    rub_at(game, stain ? stain->position : Screen_Centre, {30, -170}, 1);
}

void place_part(Game& game) {
    const Sprite* thumb =
        first_of(game, "HM_Thumb_%d.png", Home_Making::Part_Count, [](const Sprite& one) { return one.opacity > 0; });
    if (thumb) game.carry(*thumb, game.sprite(numbered("HM_SetPart_%d.png", thumb->tag)).position - Vec2{0, 30});
}

void water_flowers(Game& game) {
    if (game.pick(game.sprite("HM_FlowerJug.png"))) rub_at(game, {100, 283}, {-140, -185}, 2);
}

void serve(Game& game, const Sprite& tool) {
    if (untouched(tool)) return game.carry(tool, {300, 440});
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
            if (!game.activity()->Step_Finished()) game.carry(game.sprite("HM_LeafPan.png"), {450, 500});
            return;
        case Empty_Pan: return game.carry(game.sprite("HM_LeafPan2.png"), {230, 350});
        case Mop: return mop_stains(game);
        case Building: return place_part(game);
        case Watering: return water_flowers(game);
        case Meal: return serve(game, game.sprite("HM_FoodTool.png"));
        case Drink: return serve(game, game.sprite("HM_Food_Water.png"));
        default: return;
    }
}

const Player home{"Home_Making", {Home_Making::createScene, Mother_Mode, 3, make_home}};

}  // namespace
}  // namespace harness
