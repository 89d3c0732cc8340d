/*
 * Supplies the automatic players for the bedroom: building the clock and furnishing, waking the
 * kitty, and putting it to bed. Each player chooses its move from the current step and from marks
 * on the sprites, does a small piece of work and returns, to be called again. The furnishing
 * choices depend on the selected character, so different kitties try different designs.
 */
#include "kitty_care/daily_life/KittyWakeup_View1.h"
#include "kitty_care/daily_life/KittyWakeup_View2.h"
#include "kitty_care/daily_life/Sleeping_View.h"
#include "support/fresh_globals.h"
#include "support/player.h"

namespace harness {
namespace {

constexpr Vec2 On_The_Curtain{187, 884};
constexpr Vec2 On_The_Blanket{560, 500};

void build_clock(Game& game) {
    for (int n = 1; n <= Wakeup_Stage::Clock_Parts; ++n) {
        const Sprite& thumb = game.sprite(numbered("KWV_CP_Panel_Thumb_%d.png", n));
        // The place is converted to screen coordinates, where the finger moves. The finger then
        // goes 100 below it, as the part is held above the finger.
        const Vec2 place = game.sprite(numbered("KWV_Clock_Use_Part_%d.png", n)).position_in(game.screen());
        if (thumb.tag == NoTag) return game.carry(thumb, place - Vec2{0, 100});
    }
}

// Makes a choice in each category that still has its badge. The designs go round with the kitty.
void furnish(Game& game) {
    const Choice_Panel& choices = game.first<Choice_Panel>();
    // A touch while the panel is busy would be wasted, so the call ends and a later one tries
    // again.
    if (choices.busy()) return;
    const auto badges = game.sprites("KWV_Thumb_Exclamatory.png");
    for (const auto category : {Choice_Panel::Bed, Choice_Panel::Blanket, Choice_Panel::Curtain}) {
        // Categories count from 1 and the lists from 0, hence the - 1. A category without its
        // badge has already been chosen.
        if (!badges[category - 1]->visible) continue;
        // Opening a category takes a call of its own; the next call finds it open and picks the
        // design.
        if (category != choices.Chosen()) return game.tap(*choices.category_thumbs[category - 1]);
        // The remainder keeps the index within the designs. With character 0, categories 1, 2 and
        // 3 ask for designs 0, 1 and 2 before wrapping, so the room is not furnished in a single
        // design.
        game.tap(*choices.choice_thumbs[(Selected_Character + category - 1) % Bedroom_Designs]);
        return game.wait(0.5);
    }
    // Reached only when no badge is left, so the button is tapped after all three choices.
    game.tap(game.centre_of(choices.done_button) + Vec2{0, 25});
}

void prepare_room(Game& game) {
    using enum KittyWakeup_View1::Step;
    switch (game.step()) {
        case Build_Clock: return build_clock(game);
        case Furnish: return furnish(game);
        case Next_Button: return game.tap(game.sprite("KWV_Next_Btn.png"));
        default: return;
    }
}

void wake(Game& game) {
    using enum KittyWakeup_View2::Step;
    // The step number may still be the old one after its work is done; no second touch is sent in
    // that time.
    if (game.activity()->Step_Finished()) return;
    switch (game.step()) {
        case Alarm: return game.tap(game.sprite("KWV_Clock.png"));
        case Curtain: return game.tap(On_The_Curtain);
        case Blanket: return game.tap(On_The_Blanket);
        case Wake: return game.tap(*game.all<Skeleton>()[0]);
        case Cheer: return game.tap(*game.all<Skeleton>()[1]);
        default: return;
    }
}

void bin_garbage(Game& game) {
    // Null when all the garbage is marked, and then nothing is carried.
    const Sprite* piece = First_Untouched(game.sprites("Sleep_Garbage_%d.png", Sleeping_View::Garbage_Count));
    if (piece) game.carry(*piece, {500, 200});
}

void mop(Game& game) {
    const std::vector<Vec2> puddles = game.untouched_places(game.sprites("Sleep_Floor_Water_%d.png", 2));
    game.work_over(game.sprite("Sleep_Mob_Thumb.png"), puddles, {0, -180}, 1);
}

void swat(Game& game) {
    const Mosquito* mosquito = First_Untouched(game.all<Mosquito>());
    // The racket hits away from the finger: for a mosquito at (300, 700) the finger goes to (380,
    // 500). The place is read anew on each call.
    if (mosquito) game.carry(game.sprite("Sleep_Mos_Racket_Thumb.png"), mosquito->position + Vec2{80, -200});
}

void put_to_bed(Game& game) {
    using enum Sleeping_View::Step;
    const auto radios = game.sprites("Sleep_Radio.png");  // the table's, and then the plate's
    switch (game.step()) {
        case Garbage: return bin_garbage(game);
        case Mop: return mop(game);
        case Freshener: return game.rub_with(game.sprite("Sleep_Freshner_Thumb.png"), {250, 570}, {400, 600}, 4.5);
        case Mosquitoes: return swat(game);
        // The plate's radio is carried to the place of the table's radio, which the Music step
        // taps later.
        case Radio: return game.carry(*radios[1], radios[0]->position);
        case To_Bed: return game.carry(*game.all<Skeleton>()[2], {420, 600});
        case Blanket: return game.tap(On_The_Blanket);
        case Music: return game.tap(*radios[0]);
        case Lamp: return game.tap(game.sprite("Sleep_Lamp.png"));
        default: return;
    }
}

const FreshGlobals bedroom{SEL_Bed, SEL_Blanket, SEL_Curtain};
const Player furnishing{"KittyWakeup_View1", {KittyWakeup_View1::createScene, Kitty_Mode, 1, prepare_room}};
const Player waking{"KittyWakeup_View2", {KittyWakeup_View2::createScene, Kitty_Mode, 1, wake}};
const Player bedtime{"Sleeping_View", {Sleeping_View::createScene, Kitty_Mode, 9, put_to_bed}};

}  // namespace
}  // namespace harness
