/*
 * Plays three kitchen screens, making toast, a sandwich and a bowl of fruit, and checks where
 * dropped things end up, how many strokes or cuts a step takes, and how long the screen stays once
 * the work is done. The fixtures share Cooking, which tells whether the hand hint shows and times
 * the change of scene. The hint tests use follow_next_hint instead of fixed coordinates, with a
 * position in the trace that decides whether a hint already given may be used or a newer one is
 * needed. Limits on the number of hints make a hint that leads nowhere fail the test.
 */
#include "mother_baby/Juice_Making_View.h"
#include "mother_baby/Sandwich_View.h"
#include "mother_baby/Tost_Making_View.h"
#include "support/hint_follower.h"
#include "support/level_test.h"

namespace harness {
namespace {

using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

class Cooking : public LevelTest {
protected:
    explicit Cooking(const char* kitchen) : LevelTest(kitchen, 1.6) {}

    // A hand faded to opacity 0 can still have its visible flag set, so both are asked.
    bool hand_shows() const {
        const Sprite& hand = game.sprite("Hand_indication.png");
        return hand.visible && hand.opacity > 0;
    }
    double seconds_to_the_pop() {
        const double from = game.trace.now;
        // The init-capture keeps the scene that is in front now, and the wait ends when another
        // has taken its place. The result of the wait is not passed on, so a caller has to compare
        // the returned time with the one it expects.
        game.wait_until([scene = director().front()] { return director().front() != scene; });
        return game.trace.now - from;
    }
};
struct Toast : Cooking {
    Toast() : Cooking("Tost_Making_View") {}
};

struct Sandwich : Cooking {
    Sandwich() : Cooking("Sandwich_View") {}
};

struct FruitBowl : Cooking {
    FruitBowl() : Cooking("Juice_Making_View") {}
};

TEST_F(Toast, AMissedSliceGoesHomeAndEitherMayGoInFirst) {
    start_at(Tost_Making_View::Into_Toaster);
    const Sprite& left = game.sprite("TMV_Plate_Normal_Tost_1.png");
    const Sprite& right = game.sprite("TMV_Plate_Normal_Tost_2.png");
    const std::vector<const Sprite*> toasts = game.sprites("TMV_Normal_toast.png");

    // A release here misses the toaster. The slice needs a moment to fly home, and until it is
    // back neither slice may be taken.
    game.drag(game.centre_of(right), {550, 800});
    EXPECT_FALSE(game.pick(left));  // the other is still in flight
    game.wait(0.3);
    EXPECT_TRUE(right.visible);
    EXPECT_TRUE(hand_shows());

    game.drag(game.centre_of(right), {217, 560});
    game.wait(1);
    // With only the right slice in, toasts[0] shows and toasts[1] does not, whichever slice was
    // first. The step goes on because the left slice is still waiting.
    EXPECT_TRUE(left.visible && toasts[0]->visible);
    EXPECT_FALSE(right.visible || toasts[1]->visible);
    EXPECT_EQ(game.step(), Tost_Making_View::Into_Toaster);
}

TEST_F(Toast, TheLightsTakeTurnsAndTheToasterFallsSilentAtTheThird) {
    game.open("Tost_Making_View");
    ASSERT_TRUE(game.play_to_step(Tost_Making_View::Toasting));
    // Collected while the lights are all off; the pointers then follow the same sprites when their
    // picture changes.
    const std::vector<const Sprite*> lights = game.sprites("TMV_Toster_LIght_Off.png");
    // Moves the readings off the half-second marks at which the lights change: they fall 0.6, 1.1
    // and 1.6 seconds after the step is reached.
    game.wait(0.1);
    for (const Sprite* light : lights) {
        // Read before each wait, so both loops must still sound just before the last light takes
        // its turn. ElementsAre(light) then allows no other light to be on.
        EXPECT_EQ(audio().loops().size(), 2U);
        game.wait(0.5);
        EXPECT_THAT(game.sprites("TMV_Toster_LIght_On.png"), ElementsAre(light));
    }
    EXPECT_THAT(audio().loops(), IsEmpty());
    EXPECT_EQ(game.sprites("TMV_baked_toast.png").size(), 2U);
}

TEST_F(Toast, WhereTheToastsOverlapTheFrontOneIsPicked) {
    start_at(Tost_Making_View::Onto_Plate);
    const std::vector<const Sprite*> toasts = game.sprites("TMV_baked_toast.png");
    // This point lies on both toasts. The one carried off must be toasts[1], so toasts[0] stays.
    game.drag({209, 640}, {445, 260});
    EXPECT_TRUE(toasts[0]->visible);
    EXPECT_FALSE(toasts[1]->visible);
    EXPECT_TRUE(game.sprite("TMV_Plate_Backed_1.png").visible);
}

TEST_F(Toast, EachTakesSeventeenStrokesAndMoreDoNothing) {
    start_at(Tost_Making_View::Spreading);
    ASSERT_TRUE(game.pick(game.sprite("TMV_Cheese_Spoon.png")));
    // Thirty moves where seventeen are enough: the other thirteen must neither finish the step nor
    // count towards the second toast.
    for (int i = 0; i < 30; ++i) game.move({200, 380 + i});
    EXPECT_EQ(game.sprite("TMV_Plate_Butter_1.png").opacity, 255);
    // Sixteen strokes leave the second toast one short, so the spoon is still held; the single
    // move after them is the seventeenth and takes it from the finger.
    for (int i = 0; i < 16; ++i) game.move({380, 380 + i});
    EXPECT_TRUE(game.holding());
    game.move({380, 400});
    EXPECT_FALSE(game.holding());
    EXPECT_EQ(game.trace.count("sound", "Appriciation"), 2);
    EXPECT_EQ(game.trace.count("sound", "apply_Cream"), 1);
    // About 2.03 seconds in all, measured from the last stroke.
    EXPECT_THAT(seconds_to_the_pop(), DoubleNear(0.22 + 0.51 + 1.3, 0.04));
}

class ToastHints : public LevelTest {
protected:
    ToastHints() : LevelTest("Tost_Making_View", 0) {}
};

// The front toast stands lower than the back one.
TEST_F(ToastHints, BothToastsGoOntoThePlateWhereTheHandShows) {
    start_at(Tost_Making_View::Toasting);
    // The comparison relies on the order of the steps: it covers Toasting and Onto_Plate, and the
    // loop stops at whatever comes after them.
    for (int follows = 0; follows < 6 && game.step() <= Tost_Making_View::Onto_Plate; ++follows) {
        ASSERT_NE(follow_next_hint(game, game.trace.lines().size()), "") << "after " << follows << " hints";
    }
    EXPECT_GT(game.step(), Tost_Making_View::Onto_Plate);
}

// The spoon spreads away from the finger. A child who follows a hint three times and sees nothing done gives up.
TEST_F(ToastHints, EachToastIsSpreadWithinThreeFollowsOfTheHint) {
    start_at(Tost_Making_View::Clearing);
    // Only layers at full opacity count, so a toast that is partly spread is not yet done.
    const auto spread = [&] {
        int done = 0;
        for (const char* layer : {"TMV_Plate_Butter_1.png", "TMV_Plate_Butter_2.png"})
            done += game.sprite(layer).opacity == 255;
        return done;
    };
    for (int toasts = 0, follows = 0; toasts < 2;) {
        ASSERT_NE(follow_next_hint(game, game.trace.lines().size()), "");
        ++follows;
        if (spread() > toasts) {
            toasts = spread();
            // Reset before the limit is checked, so a toast finished on the third follow passes,
            // while a third follow that finishes none fails.
            follows = 0;
        }
        ASSERT_LT(follows, 3) << "with " << toasts << " toasts spread";
    }
}

TEST_F(Sandwich, TheSpreadIsNeverDroppedOnAndKeepsWhatWasRubbed) {
    start_at(Sandwich_View::Cheese_Spread);
    const Sprite& tub = game.sprite("MSV_Plate_Item_8.png");
    // One pick, a number of moves one unit apart, and a release. The pause lets the tub settle
    // before the next pick. A failed ASSERT_TRUE leaves only this lambda, not the test.
    const auto rub = [&](int strokes) {
        ASSERT_TRUE(game.pick(tub));
        EXPECT_TRUE(game.sprite("MSV_CheeseBox.png").visible);
        for (int i = 0; i < strokes; ++i) game.move({150 + i, 415});
        game.up();
        game.wait(0.3);
    };
    // Fifty strokes are one too few. The single stroke of the next pick completes the step, which
    // it can do only if the first fifty were kept across the release.
    rub(50);
    EXPECT_EQ(game.step(), Sandwich_View::Cheese_Spread);
    EXPECT_FALSE(game.sprite("MSV_CheeseBox.png").visible);
    rub(1);
    EXPECT_EQ(game.step(), Sandwich_View::Top_Slice);
}

TEST_F(Sandwich, TheLastSliceCompletesThePileAndEndsTheScreen) {
    start_at(Sandwich_View::Top_Slice);
    const Sprite& slice = game.sprite("MSV_Plate_Item_9.png");
    const Sprite& plate = game.sprite("MSV_Big_Plate.png");
    game.drag(game.centre_of(slice), {400, 800});
    game.wait(0.3);
    EXPECT_TRUE(slice.visible);

    game.drag({530, 414}, plate.position);  // from the hint's fingertip
    // Asserted before the loop, which would pass without checking anything on an empty plate.
    ASSERT_EQ(plate.children().size(), 10U);
    for (const auto& piece : plate.children()) EXPECT_TRUE(piece->visible && piece->opacity == 255);
    EXPECT_THAT(seconds_to_the_pop(), DoubleNear(2.3, 0.04));
}

TEST_F(FruitBowl, ACutNeedsAMovingFingerAndARestingKnife) {
    start_at(Juice_Making_View::Cut_Apple);
    game.drag({600, 270}, {290, 240});
    game.wait(0.6);
    // The knife is on the apple by now, but a tap does not move the finger, so nothing is cut.
    game.tap({284, 360});
    EXPECT_EQ(game.trace.count("host", "vibrate"), 0);

    game.down({284, 360});
    // The finger keeps moving within reach of two cuts, yet the second must come 0.4 seconds after
    // the first: the knife has to rest in between. The slide then reaches the third.
    game.rub({270, 360}, {280, 360}, 0.5);  // within reach of the first two cuts
    game.slide({387, 343});
    const std::vector<double> cuts = game.trace.times("host", "vibrate 35");
    ASSERT_EQ(cuts.size(), 3U);
    EXPECT_THAT(cuts[1] - cuts[0], DoubleNear(0.4, 0.02));
}

// The knife waits at the same place on a wide screen.
class FruitBowlOnScreen : public testing::TestWithParam<Size> {};

TEST_P(FruitBowlOnScreen, AFingerThatFollowsTheHandsTakesTheKnifeToTheAppleAndMakesTheThreeCuts) {
    Game game({.screen = GetParam()});
    game.open("Juice_Making_View");
    ASSERT_TRUE(game.play_to_step(Juice_Making_View::Cut_Apple));  // its hint is the latest in the trace
    const auto cuts = [&] { return game.trace.count("host", "vibrate 35"); };
    // Starting since at 0 lets the first follow use the hint already in the trace. After that it
    // is set to the trace's length, so each later follow needs a newer hint.
    for (std::size_t since = 0, hints = 0; cuts() < 3 && hints < 6; ++hints) {
        ASSERT_NE(follow_next_hint(game, since), "") << cuts() << " cuts";
        since = game.trace.lines().size();
    }
    EXPECT_TRUE(game.wait_until([&] { return game.step() == Juice_Making_View::Apple_Into_Bowl; }));
}

// Names each case by its screen, so 640 by 960 would become "640x960". Rounding keeps out the
// decimal point, which googletest does not accept in a test name.
INSTANTIATE_TEST_SUITE_P(, FruitBowlOnScreen, testing::Values(Small_Phone, Tablet), [](const auto& test) {
    return std::to_string(std::lround(test.param.width)) + "x" + std::to_string(std::lround(test.param.height));
});

TEST_F(FruitBowl, TheBananaKnifeAndTheBlenderGoWhereTheirHandsLeadThem) {
    game.open("Juice_Making_View");
    ASSERT_TRUE(game.play_to_step(Juice_Making_View::Cut_Banana));  // each hint is then the latest in the trace
    ASSERT_NE(follow_next_hint(game), "");
    const Sprite& knife = game.sprite("Cutting_Knife.png");
    EXPECT_FALSE(knife.visible);
    EXPECT_EQ(knife.tag, 2);  // put down on the banana

    ASSERT_TRUE(game.play_to_step(Juice_Making_View::Blender_Onto_Bowl));
    ASSERT_NE(follow_next_hint(game), "");
    EXPECT_EQ(game.step(), Juice_Making_View::Blender_Button);
}

TEST_F(FruitBowl, TheUsedKnifeCannotBePickedAsItLeaves) {
    start_at(Juice_Making_View::Cut_Apple);
    const Sprite& knife = game.sprite("Cutting_Knife.png");
    // A visible knife with a tag has done its cutting but has not left yet, which is the moment to
    // grab at it.
    ASSERT_TRUE(game.play_until([&] { return knife.visible && knife.tag != NoTag; }));
    // Lets go of whatever play_until still holds and clears its pick-up sounds, so that only the
    // new touch could add one.
    game.lift_all();
    game.trace.clear();

    game.down(game.centre_of(knife));
    game.wait(1.5);
    game.up();
    game.wait(0.5);
    EXPECT_EQ(game.trace.count("sound", "item_pick_up"), 0);
    EXPECT_EQ(game.step(), Juice_Making_View::Apple_Into_Bowl);
}

TEST_F(FruitBowl, AKnifeCaughtOnItsWayHomeStillGetsThere) {
    start_at(Juice_Making_View::Cut_Apple);
    const Sprite& knife = game.sprite("Cutting_Knife.png");
    // A copy, because knife.position changes as the knife is carried.
    const Vec2 home = knife.position;
    game.drag(home, {400, 900});
    // Comes right after the release, while the knife is flying home. The second pick-up sound
    // proves that it was caught, and the distance that it still arrived.
    game.tap(knife);
    game.wait(0.5);
    EXPECT_EQ(game.trace.count("sound", "item_pick_up"), 2);
    EXPECT_LT(distance(knife.position, home), 1);
}

TEST_F(FruitBowl, ASecondFingerCannotTakeTheOtherBananaSlice) {
    start_at(Juice_Making_View::Banana_Into_Bowl);
    const std::array slices{&game.sprite("cut_banana_1.png"), &game.sprite("cut_banana_2.png")};
    game.down(slices[0]->position, 0);
    game.down(slices[1]->position, 1);
    // Both slices must be fully shown afterwards: the one that was carried has come back and the
    // other was never taken.
    game.lift_all();
    game.wait(0.3);
    EXPECT_EQ(game.trace.count("sound", "item_pick_up"), 1);
    EXPECT_THAT(slices, Each(testing::Field(&Sprite::opacity, 255)));
}

TEST_F(FruitBowl, APieceLetGoUnderAPopupIsNotLost) {
    start_at(Juice_Making_View::Apple_Into_Bowl);
    game.down({107, 353});
    game.slide({107, 700});
    // Opens the popup while the piece is held, so the release that follows happens beneath it. The
    // piece must stay held, and play must be able to go on from there.
    game.back();
    game.up();
    EXPECT_EQ(game.step(), Juice_Making_View::Apple_Piece_Held);
    EXPECT_TRUE(game.play_to_step(Juice_Making_View::Take_Banana));
}

TEST_F(FruitBowl, BlendingRunsOnceAndEndsTheScreen) {
    start_at(Juice_Making_View::Blender_Button);
    game.tap(game.sprite("Use_Blender_off.png"));
    game.wait(2.9);
    // A second tap during blending must neither start it again nor stop it: the mix still appears
    // between 2.9 and 3 seconds, with one loop sounding.
    game.tap(game.sprite("Use_Blender_on.png"));
    EXPECT_FALSE(game.sprite("Fruit_Bowl_Mix.png").visible);
    game.wait(0.1);
    EXPECT_TRUE(game.sprite("Fruit_Bowl_Mix.png").visible);
    EXPECT_EQ(audio().loops().size(), 1U);
    // The screen ends 8.8 seconds after the first tap, of which about 3.05 have gone by in the
    // waits and taps above, leaving 5.75.
    EXPECT_THAT(seconds_to_the_pop(), DoubleNear(8.8 - 3.05, 0.04));
    EXPECT_THAT(audio().loops(), IsEmpty());
}

}  // namespace
}  // namespace harness
