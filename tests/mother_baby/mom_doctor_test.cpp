/*
 * Plays the Mom_Doctor_View check-up on a tablet-shaped screen and checks its tools one by one.
 * One test goes through the whole level and looks for sound loops left running between steps; the
 * others start at one step and try early taps, repeated taps, drops in the wrong place and the
 * hints. Time is part of most checks, since a tool may answer only after a short rest.
 */
#include "mother_baby/Mom_Doctor_View.h"
#include "support/hint_follower.h"
#include "support/level_test.h"

namespace harness {
namespace {

using enum Mom_Doctor_View::Step;
using testing::ElementsAre;

constexpr Vec2 Machine{340, 260};
constexpr Vec2 Belly{349, 551};

class CheckUp : public LevelTest {
protected:
    // On the widest screen, where the edges are furthest out.
    CheckUp() : LevelTest("Mom_Doctor_View", 0, {.screen = Tablet}) {}

    const Sprite& hand() const { return game.sprite("Hand_indication.png"); }
};

TEST_F(CheckUp, EachToolIsPraisedAndFallsSilentAndTheBabyIsBorn) {
    game.open("Mom_Doctor_View");
    // One game runs through the steps in order, so a loop that a tool leaves playing is caught at
    // the start of the next step, and the last tool's after the loop.
    for (int step = Oxygen; step <= Curtain; ++step) {
        ASSERT_TRUE(game.play_to_step(step));
        EXPECT_TRUE(audio().loops().empty()) << "before step " << step;
    }
    ASSERT_TRUE(game.play());
    EXPECT_TRUE(audio().loops().empty());
    EXPECT_EQ(game.trace.count("sound", "Appriciation"), 6);
    EXPECT_TRUE(game.sprite("MDV_Baby_Born.png").visible);
    EXPECT_NEAR(game.trace.times("event", "_End").at(0) - game.trace.times("log", "Log_0").at(0), 13.5, 0.03);
}

TEST_F(CheckUp, TheMachineAnswersOnceAtRestAndAQuickTapLeavesNoHint) {
    start_at(Blood_Pressure);
    game.wait(0.5);
    // Half a second into the step the machine does not answer yet. The same tap 0.3 s later does.
    game.tap(Machine);
    EXPECT_TRUE(audio().loops().empty());

    game.wait(0.3);
    game.tap(Machine);
    game.wait(6.5);
    EXPECT_EQ(hand().opacity, 0);
    std::vector<std::string> texts;
    for (const Label* label : game.all<Label>()) texts.push_back(label->text());
    // Other labels may be on screen too, so the two readings only have to be among the texts.
    EXPECT_THAT(texts, testing::IsSupersetOf({"80", "120"}));
}

TEST_F(CheckUp, TheOxygenMachineRunsOnce) {
    start_at(Oxygen);
    // The taps go on long after the first one has worked and the step has moved on to Gel, yet the
    // sound may start only once.
    for (int tap = 0; tap < 400; ++tap) game.tap(Machine);
    EXPECT_EQ(game.step(), Gel);
    EXPECT_THAT(game.trace.texts("sound", "OxygenMask"), ElementsAre("OxygenMask.mp3"));
}

TEST_F(CheckUp, TheGelTakes85RubsAndThenRefusesTheHand) {
    start_at(Gel);
    game.wait(2.2);
    const Sprite& bottle = game.sprite("MDV_Gel_Bottle.png");
    game.drag(bottle.position, {100, 300});
    // A bottle dropped in the wrong place has to be back in view within 0.3 s, ready for the
    // second try.
    game.wait(0.3);
    ASSERT_TRUE(bottle.visible);
    game.drag(bottle.position, Belly + Vec2{40, 0});
    game.wait(4.2);
    EXPECT_EQ(game.trace.count("sound", "Glue_Drop"), 5);

    game.down(Belly);
    // These moves must not use up any of the 85 rubs that follow.
    game.rub({100, 300}, {110, 300}, 1);  // beside the gel
    for (int rub = 1; rub <= 85; ++rub) {
        ASSERT_TRUE(game.holding()) << "rub " << rub;
        // The finger swings between x 349 and 350, so each call is a real move that stays on the
        // gel.
        game.move(Belly + Vec2{rub % 2, 0});
    }
    game.up();
    // The gel refuses a new touch at once, before the wait that leads to the next step.
    EXPECT_FALSE(game.pick(game.sprite("MDV_Gel_Stomach.png")));
    game.wait(1);
    EXPECT_EQ(game.step(), Sonography);
}

TEST_F(CheckUp, ATapWhereTheHintTapsStartsTheGlucose) {
    start_at(Glucose);
    EXPECT_EQ(follow_next_hint(game), "tap 60 880");
    // The sound does not come with the tap itself but within the second after it.
    EXPECT_EQ(game.trace.count("sound", "injection"), 0);
    game.wait(1);
    EXPECT_EQ(game.trace.count("sound", "injection"), 1);
}

TEST_F(CheckUp, TheCurtainIsHintedAndTappedWhereItHangs) {
    start_at(Curtain);
    game.wait(1);
    // The hint has to follow the real edge of the wide screen, so its place is compared with the
    // visible area and not with a fixed x.
    EXPECT_GT(hand().position.x, game.visible_area().right() - 50);
    game.tap(hand().position);
    EXPECT_EQ(game.step(), Birth);
}

}  // namespace
}  // namespace harness
