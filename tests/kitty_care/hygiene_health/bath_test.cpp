/*
 * Runs KittyBath_View and KittyBath_View1 as one level and checks its tools, progress bar, pointer
 * and trace. Most tests jump to a step, pick a tool by its thumb, rub or drop it, and read the
 * dirt's opacity, percent() or the step. A thumb's tag leaves NoTag when its tool's job is done,
 * and several loops wait for that. Loops that play by hints or short turns have a limit, so a
 * stuck game fails instead of hanging. The last two tests use only what the hints show, to prove
 * that it is enough to finish.
 */
#include "kitty_care/hygiene_health/KittyBath_View.h"
#include "kitty_care/hygiene_health/KittyBath_View1.h"
#include "support/hint_follower.h"
#include "support/level_test.h"

namespace harness {
namespace {

using testing::ElementsAre;

class Bath : public LevelTest {
protected:
    Bath() : LevelTest("KittyBath_View", 0) {}

    // Tool numbers run on across the screens: the tests use 1 to 4 in KittyBath_View and 5 and 6
    // in KittyBath_View1, so the right screen must be open first.
    const Sprite& thumb(int tool) const { return game.sprite(numbered("KBV_Tool_Thumb_%d.png", tool)); }
};

TEST_F(Bath, BothScreensReportOneLevelAndTheInterstitialComesAfterTheGerms) {
    game.make_interstitials_due();
    game.open("KittyBath_View");
    ASSERT_TRUE(game.play());
    EXPECT_THAT(game.trace.texts("scene"), ElementsAre("KittyBath_View", "KittyBath_View1"));
    // The second screen reports under the first one's name, so the two together give one Start and
    // one End.
    EXPECT_THAT(game.trace.texts("event"), ElementsAre("KittyBath_View_Start", "KittyBath_View_End"));
    // The ad is timed from the last germ killed, and the exact list below allows one ad for both
    // screens.
    const double last_germ = game.trace.times("sound", "KBV_Geams_Kill").back();
    EXPECT_THAT(game.trace.times("host", "interstitialAd"), ElementsAre(testing::DoubleNear(last_germ + 2.6, 0.03)));
    EXPECT_TRUE(audio().loops().empty());
}

TEST_F(Bath, ThePlayerGetsOnInShortTurns) {
    game.open("KittyBath_View");
    // Each turn plays for 1 only, so progress must survive being cut into small pieces; 600 turns
    // is the limit.
    for (int turn = 0; turn < 600 && !game.level_complete(); ++turn) game.play(1);
    EXPECT_TRUE(game.level_complete());
}

TEST_F(Bath, AToolDroppedEarlyKeepsItsProgressAndLeavesThePanelIn) {
    start_at(KittyBath_View::Brush);
    const Sprite& dirt = game.sprite("KBV_Tub_Dirt_1.png");
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The second pick works only if the tool is home again 0.6 s after it was let go.
        ASSERT_TRUE(game.pick(thumb(1)));
        game.back();  // ignored during a drag
        game.wait(0.5);
        game.rub({290, 280}, {300, 280}, 0.5);
        game.up();
        game.wait(0.6);
    }
    // Each attempt rubs for 0.5 s, which is five counts of 15. Two attempts take 150 off 255 and
    // leave 105, so the early drop loses nothing.
    EXPECT_EQ(dirt.opacity, 255 - 10 * 15);  // a rub counts once in 0.1 s
    // One PanelIn and no PanelOut: the panel neither leaves nor comes in again between the
    // attempts.
    EXPECT_THAT(game.trace.texts("sound", "Panel"), ElementsAre(kitty_asset("PanelIn.mp3")));
}

TEST_F(Bath, TheSpongeKeepsTheStarOnItsBar) {
    start_at(KittyBath_View::Sponge);
    ASSERT_TRUE(game.play_until([&] { return thumb(4).tag != NoTag; }));
    EXPECT_NEAR(game.sprite("KBV_Progressbar_Star1.png").position.x, 390, 0.01);
}

TEST_F(Bath, TheTowelsStarRidesItsWholeWayAlongTheBar) {
    start_at("KittyBath_View1", KittyBath_View1::Towel);
    ASSERT_TRUE(game.play_until([&] { return thumb(5).tag != NoTag; }));
    game.wait(0.3);
    // The star ends 29 steps of 11 beyond 50.65, at 369.65. The wait before lets its last move
    // finish.
    EXPECT_NEAR(game.sprite("KBV_Progressbar_Star1.png").position.x, 50.65 + 29 * 11, 0.01);
}

TEST_F(Bath, AToolReleasedOnItsLastRubFinishesTheStepOnce) {
    start_at(KittyBath_View::Brush);
    const auto clean = [&](int n) { return game.sprite(numbered("KBV_Tub_Dirt_%d.png", n)).opacity == 0; };
    ASSERT_TRUE(game.play_until([&] { return clean(1) && clean(2) && clean(3); }));
    game.up();
    // The dirt is gone, but the tool is not marked as done at the moment of release. That gap is
    // where a second pick could finish the step again.
    ASSERT_EQ(thumb(1).tag, NoTag);

    while (game.step() == KittyBath_View::Brush) EXPECT_FALSE(game.pick(thumb(1)));
    // The extra time would show a second finish, either as a step beyond Tub_Tap or as another
    // PanelOut.
    game.wait(3);
    EXPECT_EQ(game.step(), KittyBath_View::Tub_Tap);
    EXPECT_EQ(game.trace.count("sound", "PanelOut"), 1);
}

TEST_F(Bath, TheBottleCannotBePickedAgainAfterThePour) {
    start_at(KittyBath_View::Bubble_Bottle);
    game.drag(game.centre_of(thumb(2)), {320, 540});
    const double poured = game.trace.now;
    while (game.step() == KittyBath_View::Bubble_Bottle) ASSERT_FALSE(game.pick(thumb(2)));
    EXPECT_NEAR(game.trace.now - poured, 6.8, 0.05);
}

TEST_F(Bath, ATapWhereThePointerPointsIsTheRightOne) {
    using enum KittyBath_View::Step;
    game.open("KittyBath_View");
    // The steps stand in the order of play, since play_to_step goes on from where the last tap
    // left the game.
    for (const int step : {Tub_Tap, Into_Tub, Shower_On, Shower_Off, Head, Out_Of_Tub}) {
        ASSERT_TRUE(game.play_to_step(step));
        ASSERT_TRUE(game.wait_until([&] { return pointer().visible; }));
        game.tap(pointer().position);
        // The pointer goes away only for a tap that counts, so this shows that the place was
        // right.
        EXPECT_FALSE(pointer().visible) << step;
    }
}

TEST_F(Bath, ARisingBubblePopsOnce) {
    start_at(KittyBath_View::Soap);
    game.wait(2.5);
    const Sprite& bubble = game.sprite("KBV_Bubble_10.png");
    game.tap(bubble);
    // The second tap comes straight after the first, at a bubble that has already been hit.
    game.tap(bubble);
    EXPECT_EQ(game.trace.count("sound", "KBV_Bubble_Pop_SFX"), 1);
}

TEST_F(Bath, TheDryerWorksOnlyOverTheKitty) {
    game.open("KittyBath_View1");
    ASSERT_TRUE(game.play_to_step(KittyBath_View1::Dryer));
    ASSERT_TRUE(game.pick(thumb(6)));
    game.rub({620, 900}, {630, 900}, 1);
    EXPECT_EQ(percent(), 0);
    game.rub({400, 330}, {410, 330}, 1);
    // One second over her adds 60 times 0.3, which is 18 percent; the second spent beside her has
    // added nothing.
    EXPECT_NEAR(percent(), 60 * 0.3, 0.01);
}

// Every foam spot and every drop counts, so the hand sways where the finger puts the tool on the next one left.
TEST_F(Bath, FollowingTheHintsSoapsHerAllOverAndWipesEveryDrop) {
    // The plus turns enumerators of two different enums into int, so that both pairs have one type
    // and fit in one list.
    for (const auto& [screen, step] :
         {std::pair{"KittyBath_View", +KittyBath_View::Soap}, std::pair{"KittyBath_View1", +KittyBath_View1::Towel}}) {
        game.open(screen);
        ASSERT_TRUE(game.play_to_step(step));
        // The present length of the trace is passed so that only a hint told from now on is
        // followed, not one already used.
        for (int hint = 0; hint < 40 && game.step() == step; ++hint) follow_next_hint(game, game.trace.lines().size());
        EXPECT_NE(game.step(), step) << screen;
    }
}

// A child may only ever carry the tool along its ghost and let go: each carry gets on with the job, however much of it
// is done already, until it is done.
TEST_F(Bath, EachCarryAlongTheGhostGetsOnWithTheJob) {
    for (const auto& [screen, step, tool] : {std::tuple{"KittyBath_View", +KittyBath_View::Soap, 3},
                                             std::tuple{"KittyBath_View1", +KittyBath_View1::Towel, 5}}) {
        game.open(screen);
        ASSERT_TRUE(game.play_to_step(step));
        for (int carry = 0; carry < 100 && thumb(tool).tag == NoTag; ++carry) {
            // A ghost gives two points, where the finger takes the tool and where it lets go.
            const auto ghost = next_ghost();
            ASSERT_TRUE(ghost) << screen << ", carry " << carry;
            game.wait(1.5);                                   // watching it glide
            const float before = carry == 0 ? 0 : percent();  // the bar starts empty at the tool's first pick
            game.drag(ghost->first, ghost->second);
            game.wait(0.3);  // the bar's last fill
            if (percent() <= before) {
                ADD_FAILURE() << screen << ": carry " << carry << " to " << ghost->second.x << ", " << ghost->second.y
                              << " came to nothing";
                // Leaves only this screen's loop, so the other screen is still tried.
                break;
            }
        }
        EXPECT_NE(thumb(tool).tag, NoTag) << screen;
    }
}

}  // namespace
}  // namespace harness
