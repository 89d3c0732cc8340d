#include "players/choosing.h"

#include <algorithm>

#include "kitty_care/daily_life/Dressup_View.h"
#include "kitty_care/daily_life/RoomDecoration_View.h"
#include "support/player.h"

namespace harness {

void choose_item(Game& game, int item) {
    const ScrollView& list = game.all<Item_Panel>().front()->list;
    const auto& things = list.content().children();
    const Node& button = **std::ranges::find(things, item, [](const auto& thing) { return thing->tag; });
    const Vec2 middle = game.centre_of(list);
    for (int drags = 0; drags < 10; ++drags) {
        const float above = game.centre_of(button).y - middle.y;
        if (std::abs(above) < 210) return game.tap(button);
        game.down(middle);
        game.slide(middle - Vec2{0, std::clamp(above, -200.0F, 200.0F)}, 12);
        game.wait(0.2);  // a finger that rests leaves no glide
        game.up();
        game.wait(0.3);
    }
}

namespace {

bool is_chosen(const Sprite& category) {
    const std::string& picture = category.image_path();
    return picture.find("ItemPressed") != std::string::npos || picture.find("DoneIcons") != std::string::npos;
}

// Chooses from the first category that still has its badge, or else pulls the rope.
void choose_from_each(Game& game) {
    const auto in_view = [&](const Node& node) { return game.visible_area().contains(game.centre_of(node)); };
    const Done_Rope& rope = *game.all<Done_Rope>().front();
    if (rope.Hangs() && in_view(rope.button)) return game.tap(rope.button);

    const Item_Panel& panel = *game.all<Item_Panel>().front();
    const Sprite* badge = First(game.sprites("DV_Thumb_Exclamate.png"), [](const Sprite& s) { return s.visible; });
    if (!badge || panel.busy() || panel.list.content().busy()) return;
    const auto& category = dynamic_cast<const Sprite&>(*badge->parent());
    if (is_chosen(category) && in_view(panel.list)) {
        choose_item(game, 2 * Selected_Character - 1);  // so that the four kitties reach down the list
    } else if (in_view(category)) {
        game.tap(category);
    }
}

void decorate(Game& game) {
    if (game.step() == RoomDecoration_View::Junk) {
        for (int n = 1; n <= 7; ++n) {
            const Sprite& junk = game.sprite(numbered("RDV_Object_%d.png", n));
            if (junk.tag == NoTag) return game.carry(junk, game.centre_of(game.sprite("RDV_Dustin_Back.png")));
        }
    } else if (game.step() == RoomDecoration_View::Mop) {
        if (!game.pick(game.sprite("RDV_Mop_1.png"))) return;
        for (int n = 1; n <= 3; ++n) {
            const Sprite& spot = game.sprite(numbered("RDV_Dirt_%d.png", n));
            if (spot.tag != NoTag) continue;
            game.slide(spot.position, 10);
            game.rub(spot.position, spot.position + Vec2{30, 0}, 2);
        }
        game.up();
    } else if (game.step() == RoomDecoration_View::Decorating) {
        choose_from_each(game);
    }
}

const Player dress_up{"Dressup_View", {Dressup_View::createScene, Kitty_Mode, 4, choose_from_each}};
const Player room{"RoomDecoration_View", {RoomDecoration_View::createScene, Kitty_Mode, 6, decorate}};

}  // namespace
}  // namespace harness
