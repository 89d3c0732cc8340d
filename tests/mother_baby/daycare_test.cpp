/*
 * Plays the DaycareView screen and checks the order of its steps, how many strokes each treatment
 * takes, and that looping sounds stop when the touch ends. Most tests begin at one step, pick the
 * tool that belongs to it and move it over fixed points on the baby, then read slot alphas, nail
 * opacities, the percentage or the trace. Others follow the hand hint, to show that it leads each
 * tool to its work. Between working steps the game may report Busy, which the tests either leave
 * out or take as the sign that a step is done.
 */
#include "mother_baby/Daycare_Tools.h"
#include "support/hint_follower.h"
#include "support/level_test.h"

namespace harness {
namespace {

using enum DaycareView::Step;
using testing::ElementsAre;

class Daycare : public LevelTest {
protected:
    Daycare() : LevelTest("DaycareView", 0) {}

    // The thumb is looked up from the step at the moment of the call, so the game must already
    // have reached the step whose tool is wanted.
    bool pick() { return game.pick(game.sprite(Tool_Of(game.step()).thumb)); }
    const Skeleton& baby() const { return game.first<Skeleton>(); }
    const Node& hand() const { return game.first<Hint_Hand>(); }
    const Sprite& nail(int stage, int k) const { return game.sprite(numbered("DCV_Cut_Nail_%d_%d.png", stage, k)); }
    // Each is slow enough to count.
    void stroke(Vec2 at, int times) {
        for (int i = 0; i < times; ++i) {
            game.move(at);
            game.wait(0.25);
        }
    }
};

TEST_F(Daycare, GoesThroughItsStepsWithTheNailsTwiceAndLeavesTheBabyCaredFor) {
    game.open("DaycareView");
    std::vector<int> steps;
    game.watcher = [&] {
        // Busy is left out, and a step is added only when it differs from the last one recorded,
        // so returning from Busy to the same step does not list it twice. The list starts empty,
        // hence the check before back().
        if (game.step() != Busy && (steps.empty() || steps.back() != game.step())) steps.push_back(game.step());
    };
    ASSERT_TRUE(game.play());
    EXPECT_THAT(steps, ElementsAre(0, 1, 2, 3, 4, 5, 6, 14, 5, 6, 14, 7, 8, 9, 12));
    // Three nails on each of the two passes.
    EXPECT_EQ(game.trace.count("sound", "nail_clipper"), 6);
    for (const char* slot : {"Dirty", "R_DSV_Nail", "L_DSV_Nail", "oil"}) EXPECT_EQ(baby().slot_alpha(slot), 0) << slot;
    EXPECT_EQ(baby().slot_alpha("New_Daiper"), 1);
    EXPECT_NEAR(game.trace.times("event", "_End").at(0) - game.trace.times("sound", "Appriciation").back(), 2, 0.03);
}

TEST_F(Daycare, AFingerThatFollowsTheHandPicksEachToolAndBringsItToWork) {
    // In the order of play, with what is heard once the tool has done its work. The magnifier is silent.
    const std::vector<std::pair<DaycareView::Step, std::string>> works{{Dirty_Diaper, "item_in_bin"},
                                                                       {New_Diaper, "Appriciation"},
                                                                       {Tissue, "pick_up_tissue"},
                                                                       {Cream, "Drop"},
                                                                       {Powder, "powder1"},
                                                                       {Magnifier, ""},
                                                                       {Nail_Cutter, "nail_clipper"},
                                                                       {Magnifier, ""},
                                                                       {Oil, "Drop"},
                                                                       {Towel, "towel_face_clean"},
                                                                       {Nibbler, "Appriciation"}};
    game.open("DaycareView");
    for (const auto& [step, heard] : works) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(game.play_to_step(step));
        // Drops the sounds of earlier steps, since Drop and Appriciation each belong to more than
        // one tool.
        game.trace.clear();
        std::vector<Vec2> path;
        // Records one glide of the hand. The finger then presses where the hand began and lets go
        // where it ended, so both ends of the hint are tested.
        for (int frame = 0; frame < 58; ++frame) {  // just short of the hand's jump back
            path.push_back(hand().position);
            game.frame();
        }
        game.down(path.front());
        ASSERT_TRUE(game.holding());
        game.slide(path.back());
        game.up();
        game.wait(0.7);
        // The magnifier makes no sound to look for, so the change to Busy shows that it has
        // worked.
        EXPECT_TRUE(heard.empty() ? game.step() == Busy : game.trace.count("sound", heard) > 0);
    }
}

TEST_F(Daycare, TheDirtyDiaperGoesBackOnUnlessItIsDroppedOnTheBin) {
    start_at(Dirty_Diaper);
    game.down({324, 349});
    game.slide({110, 327});
    game.slide({320, 800});
    // The baby's own diaper is hidden while it is being carried, and shown again only once it has
    // flown back.
    EXPECT_EQ(baby().slot_alpha("Dirty"), 0);
    game.up();
    game.wait(0.3);
    EXPECT_EQ(game.step(), Dirty_Diaper);
    EXPECT_EQ(baby().slot_alpha("Dirty"), 1);
    EXPECT_TRUE(hand().visible);
}

TEST_F(Daycare, TheTissueBoxStaysButGivesNoSecondTissueUntilTheFirstIsBack) {
    start_at(Tissue);
    ASSERT_TRUE(pick());
    EXPECT_TRUE(game.sprite("DCV_Panel_Tissue.png").visible);
    game.up();
    // The first tissue is still on its way back here; 0.2 seconds later the box gives one again.
    EXPECT_FALSE(pick());
    game.wait(0.2);
    EXPECT_TRUE(pick());
}

TEST_F(Daycare, AMoveTreatsOneRashSpot) {
    start_at(Cream);
    ASSERT_TRUE(pick());
    game.move({400, 515});  // over both spots on the belly
    EXPECT_THAT(game.trace.texts("sound"), ElementsAre("Drop.mp3"));
    // The same point again: the first move treated one of the two spots, and this one treats the
    // other.
    game.move({400, 515});
    EXPECT_EQ(game.trace.count("sound", "Drop.mp3"), 2);
}

TEST_F(Daycare, EachCreamAndCutterHintLeadsTheToolToWhatIsStillToDo) {
    // Each step, with what is heard as one spot or nail is done, and how many there are.
    const std::vector<std::tuple<DaycareView::Step, std::string, int>> works{{Cream, "Drop", 6},
                                                                             {Nail_Cutter, "nail_clipper", 3}};
    game.open("DaycareView");
    for (const auto& [step, heard, things] : works) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(game.play_to_step(step));  // its first hint is the latest in the trace
        // The trace cannot be cleared here, because the first follow needs the hint already in it.
        // Earlier sounds are subtracted at the end instead.
        const int before = game.trace.count("sound", heard);
        for (std::size_t since = 0, hints = 0; game.step() == step; ++hints) {
            // Each hint must get at least one spot or nail done, so there can be no more hints
            // than things: six for the cream, three for the cutter.
            ASSERT_LT(hints, things);
            const int done = game.trace.count("sound", heard);
            ASSERT_NE(follow_next_hint(game, since), "");
            EXPECT_GT(game.trace.count("sound", heard), done);
            since = game.trace.lines().size();
        }
        EXPECT_EQ(game.trace.count("sound", heard) - before, things);
    }
}

TEST_F(Daycare, TheRubbingHandAsksForARubAndARubFollowingItWorksTheOilIn) {
    game.open("DaycareView");
    ASSERT_TRUE(game.play_to_step(Rub_In));
    EXPECT_THAT(follow_next_hint(game), testing::StartsWith("rub "));
    EXPECT_GT(percent(), 0);
}

TEST_F(Daycare, EachNailIsWithinReachOfBothToolsAndFilingEndsAfterThirtyStrokes) {
    start_at(Nail_Cutter);
    ASSERT_TRUE(pick());
    // Two nails are within reach of this one point, and the next move clips the third.
    game.move({580, 370});
    EXPECT_EQ(game.trace.count("sound", "nail_clipper"), 2);
    game.move({360, 370});
    game.up();

    ASSERT_TRUE(game.wait_until([&] { return game.step() == Nail_File; }));
    EXPECT_FALSE(hand().visible);
    ASSERT_TRUE(pick());
    // At 25 a stroke, ten strokes bring the nail to 250 and the eleventh fills it to 255.
    stroke({600, 350}, 12);  // one more than the nail takes
    EXPECT_EQ(nail(3, 3).opacity, 255);
    game.up();
    game.wait(0.3);
    ASSERT_TRUE(pick());
    stroke({300, 350}, 11);
    // With the twelfth stroke on the first nail left out, the strokes come to 11 + 11 + 8 = 30.
    // The step ends only on the next move, and the last nail stays at 200.
    stroke({460, 350}, 8);
    EXPECT_EQ(game.step(), Nail_File);
    game.move({320, 100});
    EXPECT_EQ(game.step(), Busy);
    EXPECT_EQ(nail(3, 2).opacity, 8 * 25);
    // The panel comes in once and goes out once, although the file was put down and picked up
    // midway.
    EXPECT_THAT(game.trace.texts("sound", "Panel"), ElementsAre("PanelIn.mp3", "PanelOut.mp3"));
}

TEST_F(Daycare, TheOilIsRubbedInWithThirtyFiveStrokes) {
    start_at(Rub_In);
    game.down({100, 200});
    // These two strokes are off the baby's oiled part and must not count; otherwise the 34 that
    // follow would already finish the step.
    stroke({100, 200}, 2);
    stroke({320, 520}, 34);
    EXPECT_NEAR(baby().slot_alpha("oil"), 0.96, 0.001);
    EXPECT_EQ(game.step(), Rub_In);
    game.move({320, 520});
    EXPECT_EQ(baby().slot_alpha("oil"), 1);
    EXPECT_EQ(game.step(), Busy);
    EXPECT_TRUE(audio().loops().empty());
}

TEST_F(Daycare, ATowelPickedAgainKeepsItsProgressAndIsHeardAgain) {
    start_at(Towel);
    for (int attempt = 1; attempt <= 2; ++attempt) {
        ASSERT_TRUE(pick());
        stroke({320, 520}, 3);
        EXPECT_EQ(audio().loops().size(), 1U);
        // Three strokes are worth 9 percent, so the second attempt must reach 18 instead of
        // starting again from 0.
        EXPECT_EQ(percent(), 9 * attempt);
        game.up();
        game.wait(0.3);
        EXPECT_TRUE(audio().loops().empty());
        EXPECT_FALSE(progress().Is_In());
    }
}

TEST_F(Daycare, AToolOutlastsAPopupButItsSoundEndsWithTheTouch) {
    start_at(Towel);
    ASSERT_TRUE(pick());
    stroke({320, 520}, 1);
    game.back();
    game.wait(1);
    // Rubbing under the popup adds nothing: the percentage stays at the 3 of the single stroke
    // before it. The release there ends the loop but leaves the tool held.
    stroke({320, 520}, 1);
    game.up();
    EXPECT_TRUE(game.holding());
    EXPECT_EQ(percent(), 3);
    EXPECT_TRUE(audio().loops().empty());
}

TEST_F(Daycare, ARubThatTheSystemCancelsEndsItsSound) {
    start_at(Rub_In);
    game.down({320, 520});
    stroke({320, 520}, 1);
    ASSERT_FALSE(audio().loops().empty());
    // The touch ends here without a release, so the loop has to stop by another way than
    // game.up().
    input().forget_fingers();
    EXPECT_TRUE(audio().loops().empty());
}

}  // namespace
}  // namespace harness
