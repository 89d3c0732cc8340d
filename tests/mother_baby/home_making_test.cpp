/*
 * Plays the Home_Making level through touches and then checks what the player would see and hear:
 * sprite places, the step number, the progress bar and the trace of sounds, hints and events. A
 * test first jumps to its step, then picks, moves and lets go of tools found by their image names.
 * Sprites are held by reference, so one lookup shows the state both before and after a touch. The
 * waits belong to the tests, because many checks are about what has or hasn't happened by a given
 * moment. The hint tests do only what the game shows them, which ties the hints to what the step
 * accepts.
 */
#include "mother_baby/Home_Making.h"
#include "support/hint_follower.h"
#include "support/level_test.h"

namespace harness {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using enum Home_Making::Step;

class Home : public LevelTest {
protected:
    Home() : LevelTest("Home_Making", 2.1) {}

    const Sprite& item(const char* format, int n) const { return game.sprite(numbered(format, n)); }
    const Sprite& arrow() const { return game.first<Hand_Indication>().Arrow(); }
    const Skeleton& baby() const { return game.first<Skeleton>(); }
};

TEST_F(Home, TrashDroppedBesideTheBinGoesBack) {
    start_at(Trash);
    const Sprite& trash = item("HM_STrash_%d.png", 1);
    game.drag(trash.position, {400, 300});
    // The piece is hidden at the moment of the drop and is back within half a second, so both
    // states have to be checked in this order.
    EXPECT_FALSE(trash.visible);
    game.wait(0.5);
    EXPECT_TRUE(trash.visible);
    // The arrow starts over at the piece, not at the bin.
    EXPECT_EQ(arrow().position.x, trash.position.x);
    EXPECT_EQ(game.trace.count("sound", "Trash_Object"), 0);
}

TEST_F(Home, AQuickChildIsStillShownTheBin) {
    start_at(Trash);
    game.down(item("HM_STrash_%d.png", 1).position);
    game.move({130, 280});
    game.up();
    // The second piece is picked only 0.35 s after the first was let go, so the hint for the first
    // may still be changing. A second later the arrow has to be over the bin, because a piece is
    // in the hand.
    game.wait(0.35);
    ASSERT_TRUE(game.pick(item("HM_STrash_%d.png", 4)));
    game.wait(1);
    EXPECT_EQ(arrow().position.x, game.sprite("HM_TrashBack.png").position.x);
}

TEST(HomeRake, ReachesEachLeafFromWellInsideTheNarrowestScreen) {
    const Rect comfortable{30, 30, 580, 1076};
    for (int n = 1; n <= Home_Making::Leaf_Count; ++n) {
        // A fresh game for each leaf keeps the rubs made for one leaf from touching the next, so
        // every leaf is shown to be reachable by itself.
        Game game;
        game.open("Home_Making");
        ASSERT_TRUE(game.play_to_step(Home_Making::Rake));
        game.wait(1);
        const Sprite& leaf = game.sprite(numbered("HM_Leaf_%d.png", n));
        // The rake works to the lower left of the finger. For a leaf at (100, 200) the finger goes
        // to (215, 370), and that point, not the leaf, has to lie inside the comfortable area.
        const Vec2 finger = leaf.position + Vec2{115, 170};
        ASSERT_TRUE(comfortable.contains(finger));
        ASSERT_TRUE(game.pick(game.sprite("HM_LeafTool.png")));
        game.move(finger);
        // The rub strays only 2 units, so the leaf must be reached from this very spot and not by
        // a wide sweep.
        game.rub(finger, finger + Vec2{2, 2}, 0.2);
        EXPECT_NE(leaf.tag, NoTag) << "leaf " << n;
    }
}

TEST_F(Home, AMopLiftedOnItsLastRubFinishesOnTheNextMove) {
    start_at(Mop);
    const auto wiped = [&](int n) { return item("HM_FloorDirt_%d.png", n).opacity == 0; };
    // Play stops as soon as the third stain has faded, with the mop still in the hand. That is the
    // only moment at which lifting it leaves the step open.
    ASSERT_TRUE(game.play_until([&] { return wiped(1) && wiped(2) && wiped(3); }));
    game.up();
    game.wait(1);
    ASSERT_EQ(game.step(), Mop);
    // The bar is full and yet the step is still Mop: the step ends on a move of the held mop, not
    // on the bar alone.
    EXPECT_NEAR(percent(), 100, 0.01);

    ASSERT_TRUE(game.pick(game.sprite("HM_Mob_1.png")));
    game.move({320, 900});
    game.wait(0.3);
    EXPECT_EQ(game.step(), Building);
    // One PanelIn and one PanelOut show that picking the mop up again didn't run the panel a
    // second time.
    EXPECT_THAT(game.trace.texts("sound", "Panel"), ElementsAre("PanelIn.mp3", "PanelOut.mp3"));
}

TEST_F(Home, APartCountsOnlyWhenLetGoWithin40OfItsPlace) {
    start_at(Building);
    const Sprite& part = item("HM_SetPart_%d.png", 1);
    // A held part hangs 30 above the finger, so a part that belongs at (300, 500) is exactly in
    // place with the finger at (300, 470).
    const Vec2 exact = part.position - Vec2{0, 30};
    // One miss is 42 to the side and the other 42 down, each just past the limit of 40 on a single
    // axis.
    for (const Vec2 miss : {Vec2{42, 0}, Vec2{0, -42}}) {
        ASSERT_TRUE(game.pick(item("HM_Thumb_%d.png", 1)));
        game.slide(exact);
        EXPECT_TRUE(part.visible && part.colour != White) << "a silhouette marks the place";
        // Sliding on without letting go shows that passing over the right place doesn't count;
        // only the place of release does.
        game.slide(exact + miss);
        game.up();
        game.wait(0.3);
        // The part is hidden again after a miss. The second round also needs the thumb to be back
        // in its place, or the pick at its start would fail.
        EXPECT_FALSE(part.visible);
    }
    // The limit holds for x and y separately. An offset of (38, -38) is about 53.7 away in a
    // straight line, yet it is accepted because both parts are under 40.
    game.drag(item("HM_Thumb_%d.png", 1).position, exact + Vec2{38, -38});
    game.wait(0.5);
    EXPECT_TRUE(part.visible && part.colour == White);
    // Of the three releases only the last one vibrates.
    EXPECT_THAT(game.trace.texts("host", "vibrate"), ElementsAre("vibrate 25"));
}

TEST_F(Home, EachPartComesOnAHandAndTheBabyAfterItsCushion) {
    start_at(Building);
    int from_right = 0;
    for (int n = 1; n <= Home_Making::Part_Count; ++n) {
        const Sprite& thumb = item("HM_Thumb_%d.png", n);
        ASSERT_TRUE(game.wait_until([&] { return arrow().visible; }, 3));
        const bool right = thumb.position.x > 320;
        from_right += right ? 1 : 0;
        // Parts 1 and 20 have to come from the left; the others may come from either side.
        EXPECT_FALSE(right && (n == 1 || n == 20));
        // The two hands share one image name, the left one at index 0 and the right one at index
        // 1.
        const Sprite& hand = *game.sprites("HM_Hand_Panel.png").at(right ? 1 : 0);
        EXPECT_TRUE(hand.visible) << "part " << n;
        EXPECT_NEAR(hand.position.x, right ? 440 : 200, 0.1) << "part " << n;
        // The baby appears once part 19 is placed and thumb 20 is on offer, not earlier.
        EXPECT_EQ(baby().visible, n >= 20);

        game.drag(thumb.position, item("HM_SetPart_%d.png", n).position - Vec2{0, 30});
        // Whole-number division gives one praise for every five parts: 0 after part 4, 1 after
        // parts 5 to 9, 2 after part 10.
        EXPECT_EQ(game.trace.count("sound", "Appriciation"), n / 5);
    }
    // Without this the test would also pass if the left hand brought every part and the right-hand
    // checks never ran.
    EXPECT_GT(from_right, 0);
    game.wait(1.6);
    EXPECT_EQ(game.step(), Watering);
}

TEST_F(Home, TheJugWatersOnlyTheFlowersAndKeepsItsProgress) {
    start_at(Watering);
    ASSERT_TRUE(game.pick(game.sprite("HM_FlowerJug.png")));
    game.rub({550, 800}, {560, 800}, 0.5);
    // Half a second of rubbing away from the flowers must leave the bar empty.
    EXPECT_EQ(percent(), 0);
    game.rub({200, 440}, {210, 440}, 0.5);
    game.up();
    game.wait(0.5);
    ASSERT_TRUE(game.pick(game.sprite("HM_FlowerJug.png")));
    // The half second on the flowers is worth 30 of the 85 needed, about 35.29 percent. It is read
    // after the jug was put down and picked again, so a reset on release would show here.
    EXPECT_NEAR(percent(), 30 * 100.0 / 85, 0.01);
}

TEST_F(Home, TheBowlIsServedOnlyWhenFullAndTheDrinkEndsTheLevel) {
    start_at(Meal);
    const Sprite& bowl = game.sprite("HM_Bowl_Up.png");
    // A copy, because the bowl behind the reference moves during the test.
    const Vec2 floor = bowl.position;
    for (const char* tool : {"HM_FoodTool.png", "HM_Food_Water.png"}) {
        game.wait(1);
        // Two taps must do nothing: this one on a bowl that has not been filled, and the one right
        // after the drag, while the filling is still going on. The bowl is then compared with its
        // place on the floor.
        game.tap(bowl);
        game.drag(game.sprite(tool).position, {300, 440});
        game.tap(bowl);
        game.wait(3.6);
        EXPECT_LT(distance(bowl.position, floor), 0.01) << tool;

        // The same tap now lifts the bowl, as the filling has had 3.6 s to end.
        game.tap(bowl);
        game.wait(1);
        EXPECT_NEAR(bowl.position.y, 411.95, 0.01);
        EXPECT_EQ(baby().animation(), "idle_eating");
        game.wait(3.5);
        EXPECT_EQ(baby().animation(), "idle_Happy");
    }
    EXPECT_EQ(game.trace.count("sound", "DropItem"), 5);
    ASSERT_TRUE(game.wait_until([&] { return game.level_complete(); }, 3));
    // The sound may occur earlier in the level, so the last one is taken as the start of the
    // drink. A single end event has to follow 5.5 s later.
    const double drinking = game.trace.times("sound", "WaterClean").back();
    EXPECT_THAT(game.trace.times("event", "_End"), ElementsAre(DoubleNear(drinking + 5.5, 0.03)));
}

// The arrow points at the bowl from a little above it.
struct Bowl_Tap {
    Vec2 at;
    bool lifts;
    const char* where;

    // GoogleTest prints a parameter through this operator, so a failed case shows its description
    // and not raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const Bowl_Tap& tap) { return out << tap.where; }
};

class HomeBowl : public LevelTest, public testing::WithParamInterface<Bowl_Tap> {
protected:
    HomeBowl() : LevelTest("Home_Making", 2.1) {}
};

TEST_P(HomeBowl, IsLiftedByATapOnItsFrontOrWithinAFingertipOfItsArrowsTip) {
    start_at(Meal);
    const Sprite& bowl = game.sprite("HM_Bowl_Up.png");
    const Vec2 floor = bowl.position;
    game.wait(1);
    game.drag(game.sprite("HM_FoodTool.png").position, {300, 440});
    // The taps are placed around the arrow, so the test waits until its hint at (320, 346) has
    // been given.
    ASSERT_TRUE(game.wait_until([&] { return game.trace.count("hint", "tap 320 346") == 1; }, 5));

    game.tap(GetParam().at);
    game.wait(0.6);
    // After 0.6 s the bowl may still be on its way up, so a distance of more than 100 counts as
    // lifted, not an exact height.
    EXPECT_EQ(distance(bowl.position, floor) > 100, GetParam().lifts) << GetParam().where;
}

// The two taps on the tip are 5 above and 5 below the hinted (320, 346). The fingertip case at
// (338, 369) is about 29 away and still counts, while (320, 400) is 54 away and doesn't.
INSTANTIATE_TEST_SUITE_P(, HomeBowl,
                         testing::Values(Bowl_Tap{{311, 267}, true, "the bowl's middle"},
                                         Bowl_Tap{{212, 318}, true, "the top left corner of its front"},
                                         Bowl_Tap{{320, 351}, true, "the arrow's tip, at the top of its bob"},
                                         Bowl_Tap{{320, 341}, true, "the tip, at the bottom"},
                                         Bowl_Tap{{338, 369}, true, "a fingertip off the tip"},
                                         Bowl_Tap{{215, 345}, false, "above the bowl's left"},
                                         Bowl_Tap{{405, 345}, false, "above its right"},
                                         Bowl_Tap{{215, 420}, false, "beside the arrow"},
                                         Bowl_Tap{{320, 400}, false, "on the arrow, well above its tip"}));

// Tools that work away from the finger, a mop that waits for one more move after its last stain, parts held above the
// finger, and a bowl that its arrow points at from above.
class HomeHints : public LevelTest, public testing::WithParamInterface<Home_Making::Step> {
protected:
    HomeHints() : LevelTest("Home_Making", 0) {}
};

TEST_P(HomeHints, DoingWhatTheyShowFinishesTheStep) {
    start_at(GetParam());
    // The baby eats or drinks with no hint on screen.
    for (int follows = 0; follows < 200 && game.step() == GetParam(); ++follows) {
        // The trace's present length is passed so that a hint given earlier isn't followed again.
        // An empty answer means that no hint came, and the step check below then decides.
        if (follow_next_hint(game, game.trace.lines().size()).empty()) break;
    }
    EXPECT_EQ(game.step(), GetParam() + 1);
}

TEST_F(HomeHints, AMopLiftedOnItsLastRubIsShownWhereOneMoreMoveEndsTheStep) {
    start_at(Mop);
    const auto wiped = [&](int n) { return game.sprite(numbered("HM_FloorDirt_%d.png", n)).opacity == 0; };
    ASSERT_TRUE(game.play_until([&] { return wiped(1) && wiped(2) && wiped(3); }));
    // Noted before the mop is lifted, so that a hint given by the lifting itself is counted as
    // new.
    const std::size_t lifted = game.trace.lines().size();
    game.up();
    ASSERT_EQ(game.step(), Mop);

    ASSERT_EQ(follow_next_hint(game, lifted), "tap 52 260");  // the mop
    game.wait(0.3);
    EXPECT_EQ(game.step(), Building);
}

// Placed parts look alike to whoever sees the thumbs come and go from the same hand.
TEST_F(HomeHints, APlacedPartIsMarkedDone) {
    start_at(Building);
    const auto part = [&](int n) -> const Sprite& { return game.sprite(numbered("HM_SetPart_%d.png", n)); };
    ASSERT_EQ(follow_next_hint(game), "tap 300 182");  // thumb 1
    game.wait(0.5);
    EXPECT_TRUE(part(1).visible);
    // Part 2 is checked as well, to show that the mark goes to the placed part alone.
    EXPECT_EQ(part(1).tag, Done);
    EXPECT_EQ(part(2).tag, NoTag);
    // The silhouette that marked its place is the part now, and no longer a hint.
    const auto& told = game.trace.texts("hint");
    EXPECT_EQ(told.back(), "off");
}

INSTANTIATE_TEST_SUITE_P(, HomeHints, testing::Values(Rake, Fill_Pan, Mop, Building, Watering, Meal, Drink));

}  // namespace
}  // namespace harness
