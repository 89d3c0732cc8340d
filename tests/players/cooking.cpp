/*
 * Plays the toast, sandwich and fruit bowl screens, each with a function that maps the current
 * step to one drag, rub or tap. The things to drag are found by picture, and carry_first_shown
 * takes the first one that is both visible and on the screen. The three entries share start_meal,
 * which pushes the meal screen that they return to.
 */
#include "mother_baby/Juice_Making_View.h"
#include "mother_baby/Mom_Eating_View.h"
#include "mother_baby/Sandwich_View.h"
#include "mother_baby/Tost_Making_View.h"
#include "support/player.h"

namespace harness {
namespace {

constexpr int Meal_Level = 5;

// Also finishes a drag whose end the game never heard: the thing then follows the new finger.
void carry(Game& game, const Sprite& thing, Vec2 to) {
    game.down(game.centre_of(thing));
    game.slide(to, 15);
    game.up();
}

// The order of the images is the order of preference. One thing is carried per call, and nothing
// happens if none can be reached.
void carry_first_shown(Game& game, std::initializer_list<const char*> images, Vec2 to) {
    for (const char* image : images) {
        for (const Sprite* thing : game.sprites(image)) {
            // Being visible is not enough, since a thing may be waiting outside the screen where
            // no finger can press it.
            if (thing->visible && game.visible_area().contains(game.centre_of(*thing))) return carry(game, *thing, to);
        }
    }
}

void make_toast(Game& game) {
    using enum Tost_Making_View::Step;
    // Something still in the hand is dealt with by a tap before the step is looked at, so that no
    // new drag starts on top of it.
    if (game.holding()) return game.tap(Screen_Centre);
    switch (game.step()) {
        case Into_Toaster:
            return carry_first_shown(game, {"TMV_Plate_Normal_Tost_1.png", "TMV_Plate_Normal_Tost_2.png"}, {217, 620});
        case Onto_Plate: return carry_first_shown(game, {"TMV_baked_toast.png"}, {445, 328});
        case Spreading: return game.rub_with(game.sprite("TMV_Cheese_Spoon.png"), {200, 400}, {380, 400}, 1.5);
        default: return;
    }
}

void make_sandwich(Game& game) {
    // The thing to use next is the first child of the small plate, so the plate must have a child
    // whenever this is called.
    const Node& offered = *game.sprite("MSV_Small_Plate.png").children().front();
    if (game.step() == Sandwich_View::Cheese_Spread) return game.rub_with(offered, {101, 415}, {265, 415}, 1.5);
    game.carry(offered, {157, 413});
}

// Cutting takes two drags. The knife is first brought to the fruit, and once the fruit's own knife
// shows, that one is pulled 60 down, for example from (300, 400) to (300, 340).
void cut(Game& game, const Sprite& fruit_knife) {
    if (fruit_knife.visible) return carry(game, fruit_knife, fruit_knife.position - Vec2{0, 60});
    carry(game, game.sprite("Cutting_Knife.png"), {290, 240});
}

void make_fruit_bowl(Game& game) {
    using enum Juice_Making_View::Step;
    switch (game.step()) {
        // Several sprites share the knife picture, so they are told apart by their place in the
        // list: 1 for the apple and 2 for the banana. The list must be long enough and keep that
        // order.
        case Cut_Apple: return cut(game, *game.sprites("Cutting_Knife.png")[1]);
        case Apple_Into_Bowl:
        // Both steps make the same drag, so a piece that is already held is carried on to the
        // bowl.
        case Apple_Piece_Held:
            return carry_first_shown(game, {"Cutting_Apple_part4.png", "Cutting_Apple_part5.png"}, {467, 592});
        case Take_Banana: return game.tap({241, 314});
        case Peel_Banana: return game.tap({260, 399});
        case Cut_Banana: return cut(game, *game.sprites("Cutting_Knife.png")[2]);
        case Banana_Into_Bowl: return carry_first_shown(game, {"cut_banana_1.png", "cut_banana_2.png"}, {487, 586});
        case Blender_Onto_Bowl: return carry(game, game.sprite("Use_Blender.png"), {384, 876});
        case Blender_Button: return game.tap({411, 851});
        default: return;
    }
}

// A cooking screen needs the meal beneath it, to return to.
void start_meal(Game& /*game*/) {
    director().push(Mom_Eating_View::createScene);
}

const Player toast{"Tost_Making_View",
                   {Tost_Making_View::createScene, Mother_Mode, Meal_Level, make_toast, start_meal}};
const Player sandwich{"Sandwich_View",
                      {Sandwich_View::createScene, Mother_Mode, Meal_Level, make_sandwich, start_meal}};
const Player fruit_bowl{"Juice_Making_View",
                        {Juice_Making_View::createScene, Mother_Mode, Meal_Level, make_fruit_bowl, start_meal}};

}  // namespace
}  // namespace harness
