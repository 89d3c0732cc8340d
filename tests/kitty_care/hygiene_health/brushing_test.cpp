/*
 * Plays the single screen Brush_Bath_Mouth_View and checks when its tools count, when input is
 * shut and when each step ends. A test jumps to a step, picks a tool by its picture, moves the
 * finger, and reads percent(), a sprite or the step. Several tests repeat an action for as long as
 * a step lasts, to show that it cannot finish twice. The hint tests at the end let the trace say
 * where the finger goes.
 */
#include "kitty_care/hygiene_health/Brush_Bath_Mouth_View.h"

#include <sstream>
#include "support/hint_follower.h"
#include "support/level_test.h"

namespace harness {
namespace {

using enum Brush_Bath_Mouth_View::Step;
using testing::DoubleNear;
using testing::ElementsAre;

class Brushing : public LevelTest {
protected:
    Brushing() : LevelTest("Brush_Bath_Mouth_View", 4.5) {}

    bool pick(const char* thumb) { return game.pick(game.sprite(thumb)); }
    // Asks only whether a sprite with this picture exists, not whether it is visible. That is
    // enough where a picture is swapped for another, as with the mouth and the germs.
    bool shows(const char* picture) const { return !game.sprites(picture).empty(); }
};

TEST_F(Brushing, ReportsOneLevelAndTheInterstitialComesWhenTheMouthHasClosed) {
    game.make_interstitials_due();
    game.open("Brush_Bath_Mouth_View");
    ASSERT_TRUE(game.play_to_step(Soap_Face));
    // The times below count from the start of this step: teeth at 2 s, the ad at 2.5 s, the smile
    // still there at 5 s.
    const double closing = game.trace.now;
    game.wait(2);
    EXPECT_TRUE(shows("BBM_Mouth_Teeth_1.png"));
    game.wait(3);
    EXPECT_TRUE(shows("BBM_Mouth_Happy_1.png"));  // this time the smile stays

    ASSERT_TRUE(game.play());
    EXPECT_THAT(game.trace.times("host", "interstitialAd"), ElementsAre(DoubleNear(closing + 2.5, 0.05)));
    EXPECT_THAT(game.trace.texts("event"), ElementsAre("Brush_Bath_Mouth_View_Start", "Brush_Bath_Mouth_View_End"));
    EXPECT_TRUE(audio().loops().empty());
}

TEST_F(Brushing, TheLastRubNeedsOneMoreMoveAndAFailedDropKeepsItsProgress) {
    start_at(Wipe_Nose);
    ASSERT_TRUE(pick("BBM_TissueBox.png"));
    EXPECT_TRUE(game.sprite("BBM_TissueBox.png").visible);
    // Rubbing away from the nose adds nothing.
    game.rub({100, 600}, {120, 600}, 0.5);
    EXPECT_EQ(percent(), 0);
    // 85 moves wear the full 255 of opacity away, so each takes 3 if none is wasted.
    for (int rub = 0; rub < 85; ++rub) game.move({320, 600});
    EXPECT_EQ(game.sprite("BBM_NoseDirt.png").opacity, 0);
    // The finger lifts before the one move that would end the step, so it is still the same step 3
    // s later.
    game.up();
    game.wait(3);
    ASSERT_EQ(game.step(), Wipe_Nose);

    // A new pick and a move of 10 end it, though the tissue is nowhere near the nose: the progress
    // was kept and only a move was wanting.
    game.drag({540, 120}, {540, 130});
    game.wait(1.7);
    EXPECT_EQ(game.step(), Soap_Hands);
    EXPECT_THAT(game.trace.texts("sound", "Panel"),
                ElementsAre(kitty_asset("PanelIn.mp3"), kitty_asset("PanelOut.mp3")));
}

TEST_F(Brushing, AHintLeftOverFromAFailedDropCannotCompleteAStepTwice) {
    start_at(Soap_Face);
    // Held by reference, so the test below sees each spot as it gets its foam.
    const auto& foam = game.first<Sprite_Kitty>().foam;
    ASSERT_TRUE(game.play_until([&] { return !First_Untouched(foam); }));
    game.up();
    // Time for the soap to fly home, so that it can be picked again while the hint from the failed
    // drop may still be pending.
    game.wait(0.55);
    ASSERT_TRUE(pick("BBM_Saop.png"));
    game.move({540, 130});
    game.up();

    while (game.step() == Soap_Face) {
        // From the finishing move to the next step input stays shut, so no pick can start the
        // ending again.
        ASSERT_FALSE(input().enabled());
        ASSERT_FALSE(pick("BBM_Saop.png"));
    }
    game.wait(5);
    // A second completion during the 5 s would have carried the game beyond Shower_Face.
    EXPECT_EQ(game.step(), Shower_Face);
}

TEST_F(Brushing, TheTapRunsOnce) {
    start_at(Rinse_Hands);
    const double tapped = game.trace.now;
    while (game.step() == Rinse_Hands) game.tap(game.sprite("BBM_Valve.png"));
    EXPECT_NEAR(game.trace.now - tapped, 4.85, 0.06);
    EXPECT_EQ(game.trace.count("sound", "KBV_tap_water_SFX"), 1);
    EXPECT_TRUE(audio().loops().empty());
}

TEST_F(Brushing, AGermTapBlocksInputForAMoment) {
    start_at(Germs);
    game.tap(game.sprite("BBM_Germs_1.png"));
    game.tap(game.sprite("BBM_Germs_3.png"));
    EXPECT_TRUE(shows("BBM_GermsDead_1.png"));
    // The second germ is tapped at once and survives; the same tap 0.1 s later kills it.
    ASSERT_FALSE(shows("BBM_GermsDead_3.png"));
    game.wait(0.1);
    game.tap(game.sprite("BBM_Germs_3.png"));
    EXPECT_TRUE(shows("BBM_GermsDead_3.png"));
}

TEST_F(Brushing, TheToothpasteCountsOnlyOnTheBrushAndCannotBePickedAgain) {
    start_at(Toothpaste);
    game.drag({540, 120}, {500, 700});
    // After a drop beside the brush the tube needs time to get home before it can be dragged
    // again.
    game.wait(2);
    ASSERT_EQ(game.sprite("BBM_Paste.png").scale, 0);

    game.drag({540, 120}, {250, 400});
    // The tube stays out of reach from the good drop until the step changes.
    game.wait(1.5);
    while (game.step() == Toothpaste) ASSERT_FALSE(pick("BBM_ToothPaste.png"));
    EXPECT_EQ(game.sprite("BBM_Paste.png").scale, 1);
}

TEST_F(Brushing, TheScraperWorksWhereItsGhostGoesAndFromTheLeftButNotFromTheRight) {
    start_at(Scrape_Tongue);
    ASSERT_TRUE(pick("BBM_ToungCleaner.png"));
    game.rub({500, 420}, {510, 420}, 0.5);
    EXPECT_EQ(percent(), 0);
    game.rub({120, 420}, {130, 420}, 0.5);
    // Half a second gives 30 counts, and 255 fill the bar: 30 * 100 / 255 is about 11.8 percent.
    // The single move after it makes 31, about 12.2 percent.
    EXPECT_NEAR(percent(), 30 * 100.0 / 255, 0.01);
    game.move({320, 500});
    EXPECT_NEAR(percent(), 31 * 100.0 / 255, 0.01);
}

// The brush's head and the face tools work away from the finger, and the face has more spots than one round of the
// hand covers: the hand shows where the finger goes for the next thing left.
class BrushingHints : public Brushing, public testing::WithParamInterface<Brush_Bath_Mouth_View::Step> {};

TEST_P(BrushingHints, FollowedAsShownFinishTheStep) {
    game.open("Brush_Bath_Mouth_View");
    ASSERT_TRUE(game.play_to_step(GetParam()));
    for (int hint = 0; hint < 40 && game.step() == GetParam(); ++hint)
        follow_next_hint(game, game.trace.lines().size());
    EXPECT_NE(game.step(), GetParam());
}

// Each of the three steps becomes a test of its own with a fresh game.
INSTANTIATE_TEST_SUITE_P(, BrushingHints, testing::Values(Brush_Teeth, Soap_Face, Shower_Face));

// After the towel's first pick, only its round, told as it is taken, shows what to do: each time it goes from the next
// drop left, so that the towel carried round it again and again dries her face.
TEST_F(Brushing, TheTowelsRoundDriesHerFaceWhenTheTowelIsTakenAgainAndAgain) {
    game.open("Brush_Bath_Mouth_View");
    ASSERT_TRUE(game.play_to_step(Dry_Face));
    for (int take = 0; take < 20 && game.step() == Dry_Face; ++take) {
        game.wait(1.5);  // for the towel to come in, or to fly home
        const std::size_t rounds = game.trace.texts("hint", "rub").size();
        // A towel that is not home yet cannot be picked; that take is used up and the next one
        // waits again.
        if (!pick("BBM_Towel.png")) continue;
        const std::vector<std::string> told = game.trace.texts("hint", "rub");
        // The pick itself must tell a new round, or the test would follow an old one.
        ASSERT_GT(told.size(), rounds);
        // After the first space the text holds pairs of x and y. Reading fails at its end, and
        // that ends the loop.
        std::istringstream points(told.back().substr(told.back().find(' ')));
        for (float x = 0, y = 0; points >> x >> y;) game.slide({x, y}, 20);
        game.up();
    }
    EXPECT_NE(game.step(), Dry_Face);
}

}  // namespace
}  // namespace harness
