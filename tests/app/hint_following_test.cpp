#include <gmock/gmock.h>

#include <fmt/core.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "kitty_care/daily_life/KittyWakeup_View1.h"
#include "kitty_care/daily_life/Shopping_Bill_View.h"
#include "kitty_care/daily_life/Sleeping_View.h"
#include "mother_baby/Home_Making.h"
#include "shell/Effects.h"
#include "shell/activity/Held_Tool.h"
#include "shell/activity/Hints.h"
#include "shell/menus/MainScreen.h"
#include "support/hint_checks.h"
#include "support/hint_follower.h"
#include "support/ordeal.h"
#include "support/player.h"

namespace harness {
namespace {

// The steps, or parts of them, that show no hint, where the follower lets the level's player make a gesture. A row
// that names a tool's picture holds only for the player's gestures that take that tool.
struct Without_Hint {
    Unhinted step;
    const char* why;

    bool holds_for(const Unhinted& gesture) const {
        return std::tie(step.screen, step.step, step.holding) ==
                   std::tie(gesture.screen, gesture.step, gesture.holding) &&
               (step.took.empty() || step.took == gesture.took);
    }
};

const std::vector<Without_Hint>& steps_without_hint() {
    static const std::vector<Without_Hint> steps{
        {{"Brush_Bath_Mouth_View", 4}, "after the first germ"},
        {{"Brush_Bath_Mouth_View", 10}, "the towel is hinted only before its first pick"},
        {{"DaycareView", 14}, "the file"},
        {{"Doctor_View_Ear_Cleaning", 2}, "the first germ hunt"},
        {{"Doctor_View_Ear_Cleaning", 4}, "the second germ hunt"},
        {{"Doctor_View_Ear_Cleaning", 5}, "taking a cotton, and the done button; once one is taken, its arrow shows"},
        {{"Doctor_View_Throat", 3}, "the germ hunt"},
        {{"Dressup_View", -1}, "choosing clothes"},
        {{"Eating_View", 0}, "the carry to her mouth is hinted only after a miss"},
        {{"Eating_View", 1}, "the same"},
        {{"Eating_View", 2}, "the same"},
        {{"Eating_View", 3}, "the same"},
        {{"Eating_View", 4}, "the same"},
        {{"Eating_View", 5}, "the same"},
        {{"Eating_View", 6}, "the same"},
        {{"Eating_View", 7}, "the same"},
        {{"Juice_Making_View", 16}, "after a piece that is not the last"},
        {{"Juice_Making_View", 19}, "the banana cut itself"},
        {{"Juice_Making_View", 20}, "after the first slice"},
        {{"KittyBath_View", 11}, "the germs"},
        {{"KittyRescue_View", 16}, "a bug being carried"},
        {{"KittyWakeup_View1", 2}, "furnishing the bedroom"},
        {{"KittyWakeup_View1", 3}, "the next button, which pulses"},
        {{"Mom_Doctor_View", 8}, "the baby is born"},
        {{"Mom_Eating_View", 0, false, "MEV_Table_Blank_Spoon.png"}, "the soup's spoonfuls after the first"},
        {{"Mom_Eating_View", 1, false, "MEV_Table_Blank_Spoon.png"}, "the same"},
        {{"Mom_Eating_View", 2, false, "MEV_Table_Blank_Spoon.png"}, "the same"},
        {{"Mom_Dressup_View", -1}, "choosing clothes"},
        {{"RoomDecoration_View", 3}, "the decoration panel"},
        {{"Shopping_View", 0}, "picking what is on the list"},
        {{"Teeth_Cleaning_View", 3}, "the insects"},
        {{"Teeth_Cleaning_View", 4}, "on the tongue, the rubbing hand hides as rubbing counts"},
        {{"Tost_Making_View", 0}, "the second slice"},
    };
    return steps;
}

// What blinks, pulses, flashes or sways on a screen without being a hint, and why. Whatever marks a place where to act
// is told as a hint, and followed.
struct Not_A_Hint {
    const char* screen;
    const char* picture;  // one of its pictures, there once the screen is built, or nothing
    const char* why;
};

const std::vector<Not_A_Hint>& markers_that_are_no_hints() {
    static const std::vector<Not_A_Hint> markers{
        {"Brush_Bath_Mouth_View", "BBM_Dirt_1.png",
         "the dirt and the bubbles on her hands and the foam on her face wobble: each is what is rubbed away, and an "
         "arrow or a hand shows it"},
        {"Brush_Bath_Mouth_View", "BBM_Drop.png",
         "the drops drip: each is what the towel dries, and an arrow shows it"},
        {"Brush_Bath_Mouth_View", "BBM_Germs_1.png",
         "the germs in her mouth spin, rock and pulse: each is what is tapped"},
        {"KittyBath_View", "KBV_Bath_foam.png", "the foam pulses: it is what the sponge rubs, and the hand shows it"},
        {"KittyBath_View", "KBV_Germs_1.png", "the germs tumble and sway: each is what is tapped"},
        {"KittyBath_View", "", "the tool offered pulses on its thumb: it is what is taken, and its ghost shows where"},
        {"KittyBath_View1", "", "the same"},
        {"Doctor_View_Ear_Cleaning", "DV_Zoom_Germs_1.png", "the germs squash as they live: each is what is tapped"},
        {"Doctor_View_Ear_Cleaning", "DV_Ear_Done.png",
         "the done button pulses once both ears hold a cotton: it is what is tapped"},
        {"Dressup_View", "", "the chosen shelf's button pulses: it shows which shelf is open"},
        {"Dressup_View", "", "the chosen item's button dips without end: it shows which is worn"},
        {"KittyRescue_View", "KRV_Garbage_1.png",
         "the rubbish dips: each piece is what is carried, and the hand shows it"},
        {"KittyRescue_View", "KRV_Body_Cream.png",
         "the cream and the band-aids sway on her: each is what is wiped or pulled off, and the hand shows it"},
        {"KittyWakeup_View1", "KWV_Next_Btn.png", "the next button pulses: it is what is tapped"},
        {"KittyWakeup_View1", "RDV_Done.png", "the choices' done button pulses: it is what is tapped"},
        {"KittyWakeup_View2", "KWV_Clock.png",
         "the ringing clock shakes: it is what is tapped, and the pointer shows it"},
        {"RoomDecoration_View", "RDV_Object_1.png",
         "the junk dips: each thing is what is carried, and the hand shows it"},
        {"RoomDecoration_View", "", "the chosen decoration's button dips without end: it shows which is chosen"},
        {"Teeth_Cleaning_View", "", "the insects wander under the glass: each is what is tapped"},
    };
    return markers;
}

// The steps whose drag with a tool ends where nothing comes of it, while the hint told along it leads on from
// elsewhere.
struct Led_Elsewhere {
    const char* screen;
    int step;
    const char* why;
};

const std::vector<Led_Elsewhere>& drags_led_elsewhere() {
    static const std::vector<Led_Elsewhere> steps{
        {"Brush_Bath_Mouth_View", 8, "the soap's ghost comes to her face, and the hand rubs round the next spot"},
        {"Brush_Bath_Mouth_View", 9, "the hand brings the shower to her face, and then rubs round the next spot"},
        {"KittyRescue_View", 16,
         "the bugs walk: the magnifier's ghost brings its lens beside them, and the hand points where they pass"},
    };
    return steps;
}

// The steps whose screen shows their hint in a pause on purpose, while touches are off or before what it shows can be
// taken, for more than half a second. None does today.
struct Shown_In_A_Pause {
    const char* screen;
    int step;
    const char* why;
};

const std::vector<Shown_In_A_Pause>& hints_shown_in_a_pause() {
    static const std::vector<Shown_In_A_Pause> steps{};
    return steps;
}

// Each of the four ways of the child with a tool comes on three of the twelve seeds. Each run of three seeds has the
// three screen shapes: on the first and the last run the child is quick, on the two between it goes at the hand's
// pace, and on the second and the last its finger lands beside the points shown.
Follow_Options options_for(std::uint32_t seed) {
    const std::uint32_t run = (seed - 1) / 3;
    Follow_Options options{.misses = seed % 2 == 0,
                           .turns_at_once = seed % 4 >= 2,
                           .spread = run % 2 == 1 ? 30.0F : 0.0F,
                           .seed = seed,
                           .quick = run == 0 || run == 3,
                           .hands_pace = run == 1 || run == 2};
    for (const Led_Elsewhere& step : drags_led_elsewhere())
        options.drags_led_elsewhere.insert({step.screen, step.step});
    for (const Shown_In_A_Pause& step : hints_shown_in_a_pause())
        options.shown_in_a_pause.insert({step.screen, step.step});
    return options;
}

std::string told(const Unhinted& step) {
    return fmt::format("{} step {}{}{}", step.screen, step.step, step.holding ? ", with a tool taken" : "",
                       step.took.empty() ? "" : ", taking " + step.took);
}

class EveryScreen : public testing::TestWithParam<std::string> {};

// On the even seeds the child misses once at each step where it carries something, and on half of the seeds it turns
// to a hint told along a drag at once. It is quick, or goes at the hand's pace, and on half of the seeds its finger
// lands beside the points shown.
TEST_P(EveryScreen, IsFinishedByDoingWhatItsHintsShowWithEachKittyOnEachScreenShape) {
    std::map<Unhinted, int> unhinted;
    std::set<std::pair<std::string, int>> paused;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        Game game(varied(seed));
        game.open(GetParam());
        Follow_Options options = options_for(seed);
        options.seed = seed;
        const Following following = follow_hints(game, options);
        EXPECT_EQ(following.fault, "") << "seed " << seed;
        for (const auto& [step, gestures] : following.unhinted) unhinted[step] += gestures;
        paused.insert(following.paused.begin(), following.paused.end());
    }
    for (const Shown_In_A_Pause& row : hints_shown_in_a_pause()) {
        if (row.screen != GetParam()) continue;
        EXPECT_TRUE(paused.contains({row.screen, row.step}))
            << row.screen << " step " << row.step << " is listed as shown in a pause, and its quick try never waited";
    }
    // The screens that this one pushes are followed too.
    for (const auto& [step, gestures] : unhinted) {
        std::cerr << "no hint: " << told(step) << ": " << gestures << " gestures of the player\n";
        EXPECT_TRUE(!hint_check("handed-over") ||
                    std::ranges::any_of(steps_without_hint(),
                                        [&one = step](const Without_Hint& row) { return row.holds_for(one); }))
            << told(step) << " was handed to the player, and shows a hint";
    }
    for (const Without_Hint& row : steps_without_hint()) {
        if (row.step.screen != GetParam()) continue;
        EXPECT_TRUE(!hint_check("stale-row") ||
                    std::ranges::any_of(unhinted, [&](const auto& one) { return row.holds_for(one.first); }))
            << told(row.step) << " is listed without a hint, and never went to the player";
    }
}

// The table stays true to the screens it names.
TEST(MarkersThatAreNoHints, AreOnTheScreensThatTheTableNames) {
    const std::vector<std::string> screens = activity_screens();
    for (const Not_A_Hint& marker : markers_that_are_no_hints()) {
        ASSERT_TRUE(std::ranges::find(screens, marker.screen) != screens.end()) << marker.screen;
        if (*marker.picture == 0) continue;
        Game game;
        game.open(marker.screen);
        EXPECT_FALSE(game.sprites(marker.picture).empty()) << marker.screen << ": " << marker.picture;
    }
}

// A place marked as a thing is taken, a ring, an arrow or the place of what is held flashing there: a finger that
// follows the hint told with it, at once, does the step.
struct Marked_Step {
    const char* screen;
    int step;
};

class MarkedPlaces : public testing::TestWithParam<Marked_Step> {};

TEST_P(MarkedPlaces, AreWhereAFingerThatFollowsTheirHintAtOnceDoesTheStep) {
    Game game;
    game.open(GetParam().screen);
    ASSERT_TRUE(game.play_to_step(GetParam().step));
    std::string followed;
    std::size_t since = game.trace.lines().size();
    for (int tries = 0; tries < 40 && game.step() == GetParam().step; ++tries) {
        if (follow_next_hint(game, since).empty()) break;
        const std::vector<std::string> told = game.trace.texts("hint");
        followed = *std::find_if(told.rbegin(), told.rend(), [](const std::string& one) { return one != "off"; });
        // The step may end a moment later, and the next hint come meanwhile.
        since = game.trace.lines().size();
        game.wait_until([&] { return game.step() != GetParam().step; }, 1);
    }
    EXPECT_NE(game.step(), GetParam().step)
        << GetParam().screen << " is still at step " << GetParam().step << " after `hint " << followed << "`";
    // Its picture stays on as the thing put there, or hides with an endless action left on it: the hint still ends,
    // or the next takes its place.
    EXPECT_TRUE(game.wait_until([&] { return game.trace.texts("hint").back() != followed; }, 1))
        << "`hint " << followed << "` stands";
}

INSTANTIATE_TEST_SUITE_P(, MarkedPlaces,
                         testing::Values(Marked_Step{"KittyWakeup_View1", KittyWakeup_View1::Build_Clock},
                                         Marked_Step{"Shopping_Bill_View", Shopping_Bill_View::Paying},
                                         Marked_Step{"Sleeping_View", Sleeping_View::Mosquitoes},
                                         Marked_Step{"Sleeping_View", Sleeping_View::Radio},
                                         Marked_Step{"Home_Making", Home_Making::Building}),
                         [](const auto& test) { return fmt::format("{}{}", test.param.screen, test.param.step); });

// Hints that tap where nothing is, told as the screen is built, beside bugs that move by themselves: one that walks,
// wriggles and blinks; a still one on a parent that blinks; one that a timer walks from picture to picture.
class Hint_Onto_Nothing : public Activity {
public:
    Hint_Onto_Nothing() : Activity({.direction = Left_Row, .hint_z = 3}) {
        Sprite& bug = add_sprite(kitty_asset("KRV_EP_Bug_1.png"), {.at = {200, 500}});
        bug.run(forever(Frames(0.1, kitty_asset("KRV_EP_Bug_"), 1, 2)));
        bug.run(forever(move_by(1, {200, 0}), move_by(1, {-200, 0})));
        bug.run(Blinking(0.7, 0.3));
        Sprite& leaf = add_sprite("", {.at = {300, 300}});
        leaf.add_sprite(kitty_asset("KRV_EP_Bug_1.png"));
        leaf.run(Blinking(0.6, 0.4));
        walker = &add_sprite(kitty_asset("KRV_EP_Bug_1.png"), {.at = {400, 700}});
        every(0.35, &Hint_Onto_Nothing::Walk);
        hint_layer->TapEffect({100, 900}, 0, 1, Endless, 0);
    }

private:
    void Walk() { walker->set_image(kitty_asset("KRV_EP_Bug_%d.png", ++steps % 2 + 1)); }

    Sprite* walker = nullptr;
    int steps = 0;
};

// A hint that taps where nothing is, beside stars that come out one by one, each a while after the last, as a timer
// shows them: each changes too seldom to be seen changing again, so that only the untouched game tells that nobody's
// touch brought it.
class Hint_Among_Timed_Stars : public Activity {
public:
    Hint_Among_Timed_Stars() : Activity({.direction = Left_Row, .hint_z = 3}) {
        for (int i = 0; i < 40; ++i) {
            stars.push_back(&add_sprite(kitty_asset("KRV_EP_Bug_1.png"),
                                        {.at = {60.0F + 13 * i, 300.0F + 10 * i}, .visible = false}));
        }
        every(1.3, &Hint_Among_Timed_Stars::Next_Star);
        hint_layer->TapEffect({100, 900}, 0, 1, Endless, 0);
    }

private:
    // Once all are out, they go in again in turn.
    void Next_Star() {
        Sprite& star = *stars[shown++ % stars.size()];
        star.visible = !star.visible;
    }

    std::vector<Sprite*> stars;
    std::size_t shown = 0;
};

// A hint that taps where nothing is, beside a bug that fades to an opacity drawn at random, a few times a second. Each
// touch draws a chance too, as a burst does, so that the game and its untouched twin draw otherwise from then on: where
// the bug differs, chance did it, not the child.
class Hint_Beside_Chance : public Activity {
public:
    Hint_Beside_Chance() : Activity({.direction = Left_Row, .hint_z = 3}) {
        bug = &add_sprite(kitty_asset("KRV_EP_Bug_1.png"), {.at = {300, 300}});
        every(0.2, &Hint_Beside_Chance::Fade);
        hint_layer->TapEffect({100, 900}, 0, 1, Endless, 0);
    }

private:
    void Fade() { bug->opacity = static_cast<std::uint8_t>(random_int(1, 255)); }
    void Touch_Began() override { random_int(0, 1); }

    Sprite* bug = nullptr;
};

// A hand that taps where nothing is, told after the silhouette of a bug has told a hint of its own. Each touch turns
// the silhouette to the bug's other picture, as a screen may show in it what comes next. What a touch does to an
// earlier hint's picture is no progress.
class Hint_After_A_Silhouette : public Activity {
public:
    Hint_After_A_Silhouette() : Activity({.direction = Left_Row, .hint_z = 3}) {
        mark = &add_sprite(kitty_asset("KRV_EP_Bug_1.png"), {.at = {300, 300}, .opacity = 150});
        Tell_Hint(*this, *mark, Hint_Gesture::Kind::Tap, {mark->position});
        hint_layer->TapEffect({100, 900}, 0, 1, Endless, 0);
    }

private:
    void Touch_Began() override { mark->set_image(kitty_asset("KRV_EP_Bug_%d.png", ++touches % 2 + 1)); }

    Sprite* mark = nullptr;
    int touches = 0;
};

// A hand that goes round a square, one corner of which is a spot that a rub there cleans, which ends the level: only a
// finger that goes the hand's round reaches it, not one that rubs about its middle.
class Rub_Round_A_Corner : public Activity {
public:
    static constexpr Rect Spot{370, 370, 60, 60};

    Rub_Round_A_Corner() : Activity({.direction = Left_Row, .hint_z = 3}) {
        hint_layer->FourMove({200, 400}, {400, 400}, {400, 200}, {200, 200}, 0, 0, 1, Endless);
    }

private:
    void Touch_Moved() override {
        if (Spot.contains(touch_point) && !panel->Leaving()) panel->Level_Complete_Call();
    }
};

// Wriggling bugs, each caught by a tap where the hint shows it; the last one caught ends the level.
class Bug_Hunt : public Activity {
public:
    Bug_Hunt() : Activity({.direction = Left_Row, .hint_z = 3}) {
        for (const float x : {100, 200, 300, 400, 500}) {
            bugs.push_back(&add_sprite(kitty_asset("KRV_EP_Bug_1.png"), {.at = {x, 500}}));
            bugs.back()->run(forever(Frames(0.1, kitty_asset("KRV_EP_Bug_"), 1, 2)));
        }
        Point_At_Next();
    }

private:
    void Touch_Began() override {
        Sprite* bug = First(bugs, [&](const Sprite& one) { return one.visible && one.box().contains(touch_point); });
        if (!bug) return;
        bug->stop_actions();
        bug->visible = false;
        Point_At_Next();
    }
    void Point_At_Next() {
        const Sprite* next = First(bugs, [](const Sprite& one) { return one.visible; });
        if (next) return hint_layer->TapEffect(next->position, 0.5, 1, Endless, 0);
        panel->Level_Complete_Call();
    }

    std::vector<Sprite*> bugs;
};

// A tap on the hint, which then goes; nothing comes of it, and no hint stands after it.
class Hint_That_Goes : public Activity {
public:
    Hint_That_Goes() : Activity({.direction = Left_Row, .hint_z = 3}) {
        hint_layer->TapEffect({100, 900}, 0, 1, Endless, 0);
    }

private:
    void Touch_Began() override { hint_layer->HideHand(); }
};

// A hand that taps where nothing is, told again at each touch, with the silhouette of a bug that shows the same place
// as some screens do: the line that it tells is the last.
class Hint_On_A_Picture : public Activity {
public:
    Hint_On_A_Picture() : Activity({.direction = Left_Row, .hint_z = 3}) {
        mark = &add_sprite(kitty_asset("KRV_EP_Bug_1.png"), {.at = {100, 900}, .opacity = 150});
        Tell();
    }

private:
    void Touch_Began() override { Tell(); }
    void Tell() {
        hint_layer->TapEffect(mark->position, 0, 1, Endless, 0);
        Tell_Hint(*this, *mark, Hint_Gesture::Kind::Tap, {mark->position});
    }

    Sprite* mark = nullptr;
};

// A tool laid in a box as the finger comes to it, which brings a hand that sways where nothing is and hides as the
// finger leaves the box: what the hint before it did is no reason to hand the step to the player.
class Lay_And_Rub : public Activity {
public:
    static constexpr Vec2 Thumb_Place{100, 200};
    static constexpr Rect Box{400, 600, 120, 120};

    Lay_And_Rub() : Activity({.direction = Left_Row, .hint_z = 3}) {
        thumb = &add_sprite(kitty_asset("KRV_EP_Bug_1.png"), {.at = Thumb_Place});
        hint_layer->TapEffect(Thumb_Place, 0, 1, Endless, 0);
    }

private:
    void Touch_Began() override {
        if (thumb->tag != NoTag || !thumb->box().contains(touch_point)) return;
        tool_held = true;
        hint_layer->TapEffect(Box.centre(), 0, 1, Endless, 0);
    }
    void Touch_Moved() override {
        if (thumb->tag != NoTag && !Box.contains(touch_point)) return hint_layer->HideHand();
        if (!tool_held || !Box.contains(touch_point)) return;
        tool_held = false;
        thumb->tag = Done;
        thumb->position = Box.centre();
        hint_layer->TowWayMove({500, 200}, {560, 200}, 0, 0, 1, Endless);
    }
    void Touch_Ended() override { tool_held = false; }

    Sprite* thumb = nullptr;
};

// A tool carried from its thumb to a box: the hint before the pick is a hand that drags it, the one told as it is
// picked a hand that taps. Let go elsewhere, it flies home, and each pick counts on the thumb's tag, as some screens
// do. A drop that misses may bring a hint of its own. A hidden probe goes with the finger, as some screens' does, which
// no child sees.
struct Carry_Hints {
    Vec2 drag_to;
    Vec2 tap_at;
    std::optional<Vec2> after_a_miss{};
    // A hidden probe goes with the finger, from off the screen, as some screens feel where a tool works.
    bool probe = false;
};

class Carry : public Activity {
public:
    static inline Carry_Hints hints;
    static constexpr Vec2 Thumb_Place{100, 200};
    static constexpr Rect Box{400, 600, 120, 120};

    Carry() : Activity({.direction = Left_Row, .hint_z = 3}) {
        thumb = &add_sprite(kitty_asset("KRV_EP_Bug_1.png"), {.at = Thumb_Place});
        held = &add<Held_Tool>({.z = 2});
        probe = &add_sprite(kitty_asset("KRV_EP_Bug_1.png"), {.at = Off_Screen, .visible = false});
        hint_layer->OneWayMove(Thumb_Place, hints.drag_to, 0, 0, 1, Endless);
    }

private:
    void Touch_Began() override {
        if (tool_held || !thumb->visible || !thumb->box().contains(touch_point)) return;
        tool_held = true;
        ++thumb->tag;
        thumb->visible = false;
        held->Take(thumb->image_path(), touch_point, {.anchor = {0.5, 0.5}, .scale = 1});
        probe->position = Off_Screen;
        hint_layer->TapEffect(hints.tap_at, 0, 1, Endless, 0);
    }
    void Touch_Moved() override {
        if (tool_held) held->position = touch_point;
        if (tool_held && hints.probe) probe->position = touch_point;
    }
    void Touch_Ended() override {
        if (!std::exchange(tool_held, false)) return;
        if (Box.contains(touch_point)) {
            held->visible = false;
            hint_layer->HideHand();
            return panel->Level_Complete_Call();
        }
        held->Send_Home(*thumb, 0.1);
        if (hints.after_a_miss) return hint_layer->OneWayMove(Thumb_Place, *hints.after_a_miss, 0, 0, 1, Endless);
        hint_layer->OneWayMove(Thumb_Place, hints.drag_to, 0, 0, 1, Endless);
    }

    static constexpr Vec2 Off_Screen{5000, 5000};
    Sprite* thumb = nullptr;
    Held_Tool* held = nullptr;
    Sprite* probe = nullptr;
};

// A hand that taps at a point where what takes the tap ends a few points beside the fingertip on every side: a finger
// that lands a fingertip's spread beside it does nothing.
class Tap_Beside_The_Fingertip : public Activity {
public:
    static constexpr Vec2 Fingertip{100, 900};

    Tap_Beside_The_Fingertip() : Activity({.direction = Left_Row, .hint_z = 3}) {
        hint_layer->TapEffect(Fingertip, 0, 1, Endless, 0);
    }

private:
    void Touch_Began() override {
        if (Rect::around(Fingertip, {12, 12}).contains(touch_point)) panel->Level_Complete_Call();
    }
};

// A hand that taps where a tap ends the level, told as the screen is built, while touches are off, or while the screen
// itself takes none, for a while.
struct Pause {
    double seconds;
    bool screens_own = false;  // the screen ignores touches, with input on
};

class Hint_In_A_Pause : public Activity {
public:
    static inline Pause pause;

    // Once the screen has come in, which switches touches on.
    Hint_In_A_Pause() : Activity({.direction = Left_Row, .hint_z = 3}) { after(0.2, &Hint_In_A_Pause::Begin); }

private:
    void Begin() {
        if (!pause.screens_own) Touch_Duration(pause.seconds);
        hint_layer->TapEffect({300, 500}, 0, 1, Endless, 0);
        paused_until = clock + (pause.screens_own ? pause.seconds : 0);
    }
    void Touch_Began() override {
        if (clock < paused_until || distance(touch_point, {300, 500}) > 40) return;
        panel->Level_Complete_Call();
    }
    void advance(float seconds) override {
        Activity::advance(seconds);
        clock += seconds;
    }

    double clock = 0;
    double paused_until = 0;
};

// A hand that goes to and fro in a second each way, where a screen counts only moves of the finger at least 10 points
// long: a finger that goes as slowly as the hand never rubs anything.
class Rub_Of_Long_Strokes : public Activity {
public:
    Rub_Of_Long_Strokes() : Activity({.direction = Left_Row, .hint_z = 3}) {
        hint_layer->TowWayMove({200, 400}, {400, 400}, 0, 0, 1, Endless);
    }

private:
    void Touch_Began() override { last = touch_point; }
    void Touch_Moved() override {
        const float stroke = distance(touch_point, std::exchange(last, touch_point));
        if (stroke >= 10 && ++strokes == 40 && !panel->Leaving()) panel->Level_Complete_Call();
    }

    Vec2 last;
    int strokes = 0;
};

// Pushes the next screen from a tap on the hint; once back, the hint shows the bug, whose tap ends the level.
class Pushing : public Activity {
public:
    static inline bool child_leaves_for_the_menu = false;

    Pushing() : Activity({.direction = Left_Row, .hint_z = 3}) { hint_layer->TapEffect({200, 900}, 0, 1, Endless, 0); }

private:
    class Pushed : public Activity {
    public:
        Pushed() : Activity({.direction = Left_Row, .hint_z = 3}) {
            hint_layer->TapEffect({300, 500}, 0, 1, Endless, 0);
        }

    private:
        void Touch_Began() override {
            if (distance(touch_point, {300, 500}) > 40) return;
            if (child_leaves_for_the_menu) return void(director().replace(MainScreen::createScene));
            director().pop();
        }
    };

    void Touch_Began() override {
        if (distance(touch_point, {200, 900}) < 40 && !pushed) {
            pushed = true;
            hint_layer->HideHand();
            director().push(scene_of<Pushed>, fade_up(0.5));
            // A covered screen stands still: this runs once it is back.
            return run(delay(0.6), [this] { hint_layer->TapEffect({400, 300}, 0, 1, Endless, 0); });
        }
        if (pushed && distance(touch_point, {400, 300}) < 40) panel->Level_Complete_Call();
    }

    bool pushed = false;
};

// A hint that taps where nothing is, on a screen whose copy in another process gives out as it runs a frame there: it
// hangs, ends or is killed. It tells its process there down a pipe, if it is given one.
class Twin_Gives_Out : public Activity {
public:
    enum class How { Hangs, Exits, Is_Killed };
    static inline How how = How::Hangs;
    static inline int tells_to = -1;

    Twin_Gives_Out() : Activity({.direction = Left_Row, .hint_z = 3}) {
        hint_layer->TapEffect({100, 900}, 0, 1, Endless, 0);
        every_frame(&Twin_Gives_Out::Run);
    }

private:
    void Run() {
        const pid_t here = ::getpid();
        if (here == made_in) return;
        if (tells_to >= 0 && ::write(tells_to, &here, sizeof here) != sizeof here) ::_exit(4);
        switch (how) {
            case How::Exits: ::_exit(3);
            case How::Is_Killed: ::raise(SIGKILL); break;
            case How::Hangs:
                for (;;) ::pause();
        }
    }

    const pid_t made_in = ::getpid();
};

class TheFollower : public testing::Test {
protected:
    template <class Screen>
    Following follow(const Follow_Options& options = {}) {
        game.open("MainScreen");
        director().replace(scene_of<Screen>);
        game.frame();
        return follow_hints(game, options);
    }

    Game game;
};

TEST_F(TheFollower, FindsAHintThatLeadsToNothingAndGoesBeforeThePlayerTakesOver) {
    EXPECT_THAT(follow<Hint_That_Goes>().fault,
                testing::HasSubstr("`hint tap 100 900` was followed, and nothing came of it, and then it went"));
}

TEST_F(TheFollower, CountsNoHintToldAgainOnAPictureAsProgress) {
    EXPECT_THAT(follow<Hint_On_A_Picture>().fault,
                testing::HasSubstr("`hint tap 100 900` was followed 3 times in a row"));
}

TEST_F(TheFollower, JudgesARubThatTakesOverByWhatItDoesItself) {
    EXPECT_EQ(follow<Lay_And_Rub>().fault,
              "Lay_And_Rub step -1: `hint rub 500 200 560 200` was followed, and nothing came of it, and then it went");
}

// The hint told as the tool is picked takes over only at the drag's end, where it must lead on, or the drag by itself
// must come to something. A child who turns to it at once must come to something by it alone.
struct Carried {
    const char* what;
    Carry_Hints hints;
    const char* fault;
    bool at_once = false;  // the child turns to the tap as it shows
};

class CarriedAlongAHint : public TheFollower, public testing::WithParamInterface<Carried> {};

TEST_P(CarriedAlongAHint, IsTrueByItself) {
    Carry::hints = GetParam().hints;
    const Following following = follow<Carry>({.misses = true, .turns_at_once = GetParam().at_once});
    if (*GetParam().fault == 0) {
        EXPECT_EQ(following.fault, "");
        EXPECT_TRUE(game.level_complete());
    } else {
        EXPECT_THAT(following.fault, testing::HasSubstr(GetParam().fault));
    }
}

INSTANTIATE_TEST_SUITE_P(
    , CarriedAlongAHint,
    testing::Values(
        Carried{"IntoTheBoxWhileTheTapShowsItsRim", {.drag_to = {460, 660}, .tap_at = {460, 730}}, ""},
        Carried{"ShortOfTheBoxWhileTheTapShowsIt",
                {.drag_to = {300, 500}, .tap_at = {460, 660}},
                "Carry step -1: `hint drag 100 200 300 500` ends at (300, 500), where nothing comes of it, and "
                "`hint tap 460 660`, told along it, leads on from elsewhere"},
        Carried{"ShortOfTheBoxWithAHiddenProbeAlong",
                {.drag_to = {300, 500}, .tap_at = {460, 660}, .probe = true},
                "`hint drag 100 200 300 500` ends at (300, 500), where nothing comes of it"},
        Carried{
            "ShortOfTheBoxWhereTheTapLeadsOn",
            {.drag_to = {300, 500}, .tap_at = {310, 510}},
            "Carry step -1: `hint tap 310 510` and the hints before it were each followed once, 3 times in a row, and "
            "nothing came of it"},
        Carried{"IntoTheBoxAfterAMissThatShowsNothing",
                {.drag_to = {460, 660}, .tap_at = {460, 730}, .after_a_miss = Vec2{100, 900}},
                "`hint drag 100 200 100 900` ends at (100, 900), where nothing comes of it"},
        Carried{"AtOnceIntoTheBoxWhereTheTapShowsIt", {.drag_to = {460, 660}, .tap_at = {460, 660}}, "", true},
        Carried{"AtOnceWhereTheTapShowsNothing",
                {.drag_to = {460, 660}, .tap_at = {100, 900}},
                "Carry step -1: `hint tap 100 900` was followed 3 times in a row, and nothing came of it",
                true}),
    [](const auto& test) { return test.param.what; });

// Where no hint shows what to take, the child takes over once the player has taken it, and holds it still for the hint
// of where it goes: the ear screen shows its arrow only once a cotton is held. Misled there, the child is found out.
struct Held_Still {
    const char* mutant;
    const char* fault;
};

class AToolThatThePlayerTook : public testing::TestWithParam<Held_Still> {};

TEST_P(AToolThatThePlayerTook, IsHeldStillForTheHintOfWhereItGoesWhichTheChildFollows) {
    ::setenv("TARNAVELLE_HINT_MUTANT",
             fmt::format("{} Doctor_View_Ear_Cleaning 5 tap arrow", GetParam().mutant).c_str(), 1);
    Game game;
    ::unsetenv("TARNAVELLE_HINT_MUTANT");
    game.open("Doctor_View_Ear_Cleaning");
    ASSERT_TRUE(game.play_to_step(5));
    EXPECT_EQ(follow_hints(game).fault, GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(
    , AToolThatThePlayerTook,
    testing::Values(Held_Still{"both-far",
                               "Doctor_View_Ear_Cleaning step 5: `hint tap 316 740` was followed, and "
                               "nothing came of it, and then it went"},
                    Held_Still{"late",
                               "Doctor_View_Ear_Cleaning step 5: `hint tap 444 836` showed 30.0 s after a tool "
                               "was taken, held still meanwhile"}),
    [](const auto& test) { return std::string(test.param.mutant) == "late" ? "ComesLate" : "MisleadsFar"; });

TEST_F(TheFollower, FollowsAPushedScreenAndComesBackToFinish) {
    Pushing::child_leaves_for_the_menu = false;
    EXPECT_EQ(follow<Pushing>().fault, "");
    EXPECT_TRUE(game.level_complete());
    EXPECT_EQ(game.trace.texts("hint", "tap"), (std::vector<std::string>{"tap 200 900", "tap 300 500", "tap 400 300"}));
}

TEST_F(TheFollower, FailsAScreenThatLeavesForAMenu) {
    Pushing::child_leaves_for_the_menu = true;
    EXPECT_EQ(follow<Pushing>().fault, "Pushed step -1: left for the menu MainScreen");
}

TEST_F(TheFollower, FindsAHintThatLeadsToNothingWhereThingsMoveByThemselves) {
    const Following following = follow<Hint_Onto_Nothing>();
    EXPECT_THAT(following.fault, testing::HasSubstr("`hint tap 100 900` was followed 3 times in a row"));
    EXPECT_THAT(following.unhinted, testing::IsEmpty());
}

TEST_F(TheFollower, CountsNothingThatTheScreenDoesByItselfAsProgress) {
    EXPECT_THAT(follow<Hint_Among_Timed_Stars>().fault,
                testing::HasSubstr("`hint tap 100 900` was followed 3 times in a row"));
}

TEST_F(TheFollower, CountsNothingThatChanceChangesAsProgress) {
    EXPECT_THAT(follow<Hint_Beside_Chance>().fault,
                testing::HasSubstr("`hint tap 100 900` was followed 3 times in a row"));
}

TEST_F(TheFollower, CountsNothingThatATouchDoesToAnEarlierHintsPictureAsProgress) {
    EXPECT_THAT(follow<Hint_After_A_Silhouette>().fault,
                testing::HasSubstr("`hint tap 100 900` was followed 3 times in a row"));
}

TEST_F(TheFollower, RubsAlongTheHandsWholeRound) {
    EXPECT_EQ(follow<Rub_Round_A_Corner>().fault, "");
    EXPECT_TRUE(game.level_complete());
    EXPECT_EQ(game.trace.texts("hint", "rub"), std::vector<std::string>{"rub 200 400 400 400 400 200 200 200"});
}

TEST_F(TheFollower, FollowsHintsThatWorkAmongThingsThatMoveByThemselves) {
    EXPECT_EQ(follow<Bug_Hunt>().fault, "");
    EXPECT_EQ(game.trace.count("hint", "tap"), 5);
}

// The twin that judges each try fails the follower, within the time it is given, with the screen, the step, the seed
// and how the twin ended; never an exception or a hang.
struct Given_Out {
    const char* what;
    Twin_Gives_Out::How how;
    const char* fault;
};

class ATwinThatGivesOut : public TheFollower, public testing::WithParamInterface<Given_Out> {};

TEST_P(ATwinThatGivesOut, FailsTheFollowerAtOnceSayingHow) {
    Twin_Gives_Out::how = GetParam().how;
    const auto began = std::chrono::steady_clock::now();
    EXPECT_EQ(follow<Twin_Gives_Out>({.seed = 7, .twin_answers_within = 0.5}).fault,
              fmt::format("Twin_Gives_Out step -1, seed 7: the twin of the game {}", GetParam().fault));
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(10));
}

INSTANTIATE_TEST_SUITE_P(, ATwinThatGivesOut,
                         testing::Values(Given_Out{"Hanging", Twin_Gives_Out::How::Hangs, "did not answer in 0.5 s"},
                                         Given_Out{"Ending", Twin_Gives_Out::How::Exits, "exited with status 3"},
                                         Given_Out{"Killed", Twin_Gives_Out::How::Is_Killed,
                                                   "was killed by signal 9 (Killed)"}),
                         [](const auto& test) { return test.param.what; });

// Whether that process has ended: gone, or dead and not yet reaped by whoever took it over.
bool has_ended(pid_t process) {
    std::ifstream stat(fmt::format("/proc/{}/stat", process));
    std::string line;
    if (!std::getline(stat, line)) return true;
    const std::size_t name_end = line.rfind(')');
    return name_end + 2 < line.size() && (line[name_end + 2] == 'Z' || line[name_end + 2] == 'X');
}

// A test run that is cut short, killed outright, leaves no twin behind: the one here hangs, and the follower would
// wait a minute for it.
TEST_F(TheFollower, LeavesNoTwinBehindWhenItsProcessIsKilled) {
    Twin_Gives_Out::how = Twin_Gives_Out::How::Hangs;
    int told[2];
    ASSERT_EQ(::pipe(told), 0);
    Twin_Gives_Out::tells_to = told[1];
    const pid_t following = ::fork();
    if (following == 0) {
        follow<Twin_Gives_Out>();
        ::_exit(0);
    }
    Twin_Gives_Out::tells_to = -1;
    ::close(told[1]);
    pid_t twin = 0;
    pollfd hears{.fd = told[0], .events = POLLIN, .revents = 0};
    const bool heard = ::poll(&hears, 1, 30'000) == 1 && ::read(told[0], &twin, sizeof twin) == sizeof twin;
    ::close(told[0]);
    ASSERT_GT(following, 0);
    ::kill(following, SIGKILL);
    ::waitpid(following, nullptr, 0);
    ASSERT_TRUE(heard) << "the twin never ran";

    bool ended = has_ended(twin);
    for (int look = 0; look < 100 && !ended; ++look) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ended = has_ended(twin);
    }
    if (!ended) ::kill(twin, SIGKILL);
    EXPECT_TRUE(ended) << "the twin, process " << twin << ", lives on 5 s after the follower was killed";
}

TEST_F(TheFollower, TapsAtTheFingertipExactly) {
    EXPECT_EQ(follow<Tap_Beside_The_Fingertip>().fault, "");
}

TEST_F(TheFollower, LandsAFingertipsSpreadBesideWhatTheHintShowsOnSomeRuns) {
    EXPECT_THAT(follow<Tap_Beside_The_Fingertip>({.spread = 30}).fault,
                testing::HasSubstr("`hint tap 100 900` was followed 3 times in a row, and nothing came of it; the "
                                   "finger went "));
}

// A hint that shows while nothing can take what it shows may stand so for half a second, and no longer, unless its
// screen shows it in a pause on purpose.
struct Paused {
    const char* what;
    Pause pause;
    const char* fault;
    bool quick = true;
    bool tabled = false;
};

class HintShownInAPause : public TheFollower, public testing::WithParamInterface<Paused> {};

TEST_P(HintShownInAPause, IsTakeableWithinHalfASecond) {
    Hint_In_A_Pause::pause = GetParam().pause;
    Follow_Options options{.quick = GetParam().quick};
    if (GetParam().tabled) options.shown_in_a_pause = {{"Hint_In_A_Pause", -1}};
    const Following following = follow<Hint_In_A_Pause>(options);
    EXPECT_EQ(following.fault, GetParam().fault);
    EXPECT_EQ(game.level_complete(), *GetParam().fault == 0);
    EXPECT_EQ(following.paused.size(), GetParam().tabled ? 1 : 0);
}

constexpr const char* Touches_Were_Off =
    "Hint_In_A_Pause step -1: `hint tap 300 500` showed at 0.22 s, while touches were off, and a try begun 0.5 s later "
    "came to nothing";

INSTANTIATE_TEST_SUITE_P(
    , HintShownInAPause,
    testing::Values(Paused{"WithTouchesOffForASecond", {1}, Touches_Were_Off},
                    Paused{"WithTouchesOffForASecondToAPatientChild", {1}, "", false},
                    Paused{"WithTouchesOffForASecondOnPurpose", {1}, "", true, true},
                    Paused{"WithTouchesOffForAlmostHalfASecond", {0.45}, ""},
                    Paused{"WithTouchesOffForJustOverHalfASecond", {0.55}, Touches_Were_Off},
                    Paused{"WhileTheScreenTakesNoneForASecond",
                           {1, true},
                           "Hint_In_A_Pause step -1: `hint tap 300 500` showed at 0.22 s, before what it shows could "
                           "be taken, and a try begun 0.5 s later came to nothing"},
                    Paused{"WhileTheScreenTakesNoneForAlmostHalfASecond", {0.45, true}, ""}),
    [](const auto& test) { return test.param.what; });

TEST_F(TheFollower, RubsFasterThanTheHand) {
    EXPECT_EQ(follow<Rub_Of_Long_Strokes>().fault, "");
}

TEST_F(TheFollower, RubsAtTheHandsPaceOnSomeRuns) {
    EXPECT_EQ(follow<Rub_Of_Long_Strokes>({.hands_pace = true}).fault,
              "Rub_Of_Long_Strokes step -1: `hint rub 200 400 400 400` was followed 3 times in a row, and nothing came "
              "of it");
}

// A ghost's `hint` line is the finger's path: taken where the ghost starts and carried to the line's end, the tool
// covers the ghost where its glide ends.
struct Ghost_Step {
    const char* screen;
    int step;  // the first with a ghost
};

class Ghosts : public testing::TestWithParam<Ghost_Step> {};

TEST_P(Ghosts, TellTheFingersPathThatCarriesTheToolOverThem) {
    for (const Size screen : Screen_Shapes) {
        Game game({.screen = screen});
        game.open(GetParam().screen);
        ASSERT_TRUE(game.play_to_step(GetParam().step));
        const auto ghost_shown = [&] {
            const auto ghosts = game.all<Ghost_Hint>();
            return !ghosts.empty() && ghosts.front()->opacity == 170 && !game.trace.texts("hint", "drag").empty();
        };
        ASSERT_TRUE(game.wait_until(ghost_shown, 20));
        const Ghost_Hint& ghost = game.first<Ghost_Hint>();
        ASSERT_TRUE(game.wait_until([&] { return ghost.opacity < 170; }));  // fading at the end of its glide
        const Vec2 end = game.centre_of(ghost);
        std::istringstream path(game.trace.texts("hint", "drag").back().substr(5));
        std::vector<Vec2> points;
        for (float x = 0, y = 0; path >> x >> y;) points.push_back({x, y});

        game.down(points.front());
        ASSERT_TRUE(game.holding()) << game.trace.texts("hint").back();
        game.slide(points.back());
        const Vec2 carried = game.centre_of(game.first<Held_Tool>());
        // The line is in whole points, and a towel rocks in the hand.
        EXPECT_NEAR(carried.x, end.x, 4) << screen.width;
        EXPECT_NEAR(carried.y, end.y, 4) << screen.width;
    }
}

INSTANTIATE_TEST_SUITE_P(, Ghosts,
                         testing::Values(Ghost_Step{"Brush_Bath_Mouth_View", 0}, Ghost_Step{"KittyBath_View", 0},
                                         Ghost_Step{"KittyBath_View1", 0}, Ghost_Step{"KittyRescue_View", 3},
                                         Ghost_Step{"KittyWakeup_View1", 0}),
                         [](const auto& test) { return test.param.screen; });

INSTANTIATE_TEST_SUITE_P(, EveryScreen, testing::ValuesIn(activity_screens()),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace harness
