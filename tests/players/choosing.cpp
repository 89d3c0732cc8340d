/*
 * Plays the dress-up and room decoration screens, which share an item panel with categories and a
 * rope that ends the work. A category takes at least two calls of choose_from_each: one taps it
 * open, and a later one picks an item from its list. The badges and pictures on the screen tell
 * which call is due, so no state is kept here. The room has two cleaning steps before it hands
 * over to the same routine.
 */
#include "players/choosing.h"

#include <algorithm>

#include "kitty_care/daily_life/Dressup_View.h"
#include "kitty_care/daily_life/RoomDecoration_View.h"
#include "support/player.h"

namespace harness {

void choose_item(Game& game, int item) {
    const ScrollView& list = game.first<Item_Panel>().list;
    const auto& things = list.content().children();
    // The item must be the tag of one of the list's children, because the search result is
    // dereferenced without a check.
    const Node& button = **std::ranges::find(things, item, [](const auto& thing) { return thing->tag; });
    const Vec2 middle = game.centre_of(list);
    // After ten drags without reaching the button the function returns without a tap.
    for (int drags = 0; drags < 10; ++drags) {
        const float above = game.centre_of(button).y - middle.y;
        if (std::abs(above) < 210) return game.tap(button);
        game.down(middle);
        // A button 500 below the middle gives -500, which is clamped to -200, so the finger moves
        // 200 up. If the list follows it fully, 300 remains, then 100, which is near enough to
        // tap.
        game.slide(middle - Vec2{0, std::clamp(above, -200.0F, 200.0F)}, 12);
        game.wait(0.2);  // a finger that rests leaves no glide
        game.up();
        game.wait(0.3);
    }
}

namespace {

// The chosen state is read from the name of the picture that the category shows.
bool is_chosen(const Sprite& category) {
    const std::string& picture = category.image_path();
    return picture.find("ItemPressed") != std::string::npos || picture.find("DoneIcons") != std::string::npos;
}

// Chooses from the first category that still has its badge, or else pulls the rope.
void choose_from_each(Game& game) {
    const auto in_view = [&](const Node& node) { return game.visible_area().contains(game.centre_of(node)); };
    const Done_Rope& rope = game.first<Done_Rope>();
    if (rope.Hangs() && in_view(rope.button)) return game.tap(rope.button);

    const Item_Panel& panel = game.first<Item_Panel>();
    const Sprite* badge = First_Shown(game.sprites("DV_Thumb_Exclamate.png"));
    // A tap during a panel or list movement could land on something that has since moved, so the
    // call ends and leaves the work to a later one.
    if (!badge || panel.busy() || panel.list.content().busy()) return;
    const auto& category = dynamic_cast<const Sprite&>(*badge->parent());
    if (is_chosen(category) && in_view(panel.list)) {
        // Kitties 1 to 4 give the items 1, 3, 5 and 7.
        choose_item(game, 2 * Selected_Character - 1);  // so that the four kitties reach down the list
    } else if (in_view(category)) {
        game.tap(category);
    }
}

void decorate(Game& game) {
    if (game.step() == RoomDecoration_View::Junk) {
        const Sprite* junk = First_Untouched(game.sprites("RDV_Object_%d.png", 7));
        if (junk) game.carry(*junk, game.centre_of(game.sprite("RDV_Dustin_Back.png")));
    } else if (game.step() == RoomDecoration_View::Mop) {
        game.work_over(game.sprite("RDV_Mop_1.png"), game.untouched_places(game.sprites("RDV_Dirt_%d.png", 3)), {}, 2);
    } else if (game.step() == RoomDecoration_View::Decorating) {
        choose_from_each(game);
    }
}

const Player dress_up{"Dressup_View", {Dressup_View::createScene, Kitty_Mode, 4, choose_from_each}};
const Player room{"RoomDecoration_View", {RoomDecoration_View::createScene, Kitty_Mode, 6, decorate}};

}  // namespace
}  // namespace harness
