/*
 * Plays the room level through junk, mopping and decorating, and checks that progress, rewards and
 * the rope stay right when gestures are cut short or overlap. Junk and mop tests work by drags and
 * timed rubs and read sprite visibility and opacity. Decorating tests open a category through its
 * icon, choose items and watch the panel, the pictures and Done_Rope. A graphics object owned by
 * the fixture also records which images are still held.
 */
#include "kitty_care/daily_life/RoomDecoration_View.h"
#include "players/choosing.h"
#include "support/hint_follower.h"
#include "support/level_test.h"

namespace harness {
namespace {

using enum RoomDecoration_View::Category;
using enum RoomDecoration_View::Step;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;

// Stands in for the graphics and notes each image passed to prepare(), by weak pointer, so that
// the record itself keeps nothing in memory. A path that was never prepared gets an empty pointer
// on lookup, which counts as expired, so holds() answers false for it.
struct Preloads : Graphics {
    void prepare(const std::shared_ptr<Image>& image) override { images[image->path] = image; }
    bool holds(const std::string& file) { return !images[kitty_asset(file)].expired(); }
    std::map<std::string, std::weak_ptr<Image>> images;
};

// The graphics come first, since they must outlive the game.
class Room : protected Preloads, public LevelTest {
protected:
    Room() : LevelTest("RoomDecoration_View", 1.3, {.graphics = this}) {}

    const Sprite& spot(int n) const { return game.sprite(numbered("RDV_Dirt_%d.png", n)); }
    const Item_Panel& panel() const { return game.first<Item_Panel>(); }
    void tap_icon(int kind) {
        // An icon is found as the parent of its exclamation badge. Kinds count from 1 and the
        // sprites from 0, and at() throws if there are too few badges.
        game.tap(game.centre_of(*game.sprites("DV_Thumb_Exclamate.png").at(kind - 1)->parent()));
    }
    void open_category(int kind) {
        tap_icon(kind);
        game.wait(1.3);
    }
};

TEST_F(Room, JunkDroppedBesideTheBinGoesBack) {
    start_at(Junk);
    const Sprite& junk = game.sprite("RDV_Object_4.png");
    game.drag(junk.position, {200, 700});
    EXPECT_FALSE(junk.visible);
    game.wait(0.6);
    EXPECT_TRUE(junk.visible);
    EXPECT_EQ(game.trace.count("sound", "Trash_Object"), 0);

    game.drag(junk.position, {520, 150});
    game.wait(1);
    EXPECT_FALSE(junk.visible);
    // Junk in the bin is not merely hidden: it can no longer be picked up.
    EXPECT_FALSE(game.pick(junk));
    EXPECT_EQ(game.trace.count("sound", "Trash_Object"), 1);
}

// Hit areas are picture sizes, so it is the art that makes these gestures work.
TEST_F(Room, DoingJustWhatTheHintsShowTidiesTheRoom) {
    start_at(Junk);
    const Vec2 over_bin = game.sprite("RDV_Dustin_Back.png").position + Vec2{-10, 100};
    for (int n = 1; n <= 7; ++n) {
        // The piece is gripped off its centre, and the finger is let go above the bin, not on it.
        game.drag(game.sprite(numbered("RDV_Object_%d.png", n)).position + Vec2{-10, 40}, over_bin);
        game.wait(0.9);
    }
    game.wait(1.5);
    ASSERT_EQ(game.step(), Mop);

    game.down(game.sprite("RDV_Mop_1.png").position + Vec2{0, 100});
    for (int n = 1; n <= 3; ++n) {
        const Vec2 over_spot = spot(n).position + Vec2{0, 50};
        // Two seconds are enough: a rub takes 15 from the opacity and counts once in 0.1 s, so 255
        // / 15 = 17 rubs need 1.7 s.
        game.rub(over_spot, over_spot + Vec2{10, 0}, 2);
        EXPECT_EQ(spot(n).opacity, 0) << "spot " << n;
    }
}

// The arrow that shows over the spot once the mop is held takes over from the hand's glide.
TEST_F(Room, FollowingTheMopsHintsWipesTheSpot) {
    game.open("RoomDecoration_View");
    ASSERT_TRUE(game.play_to_step(Mop));
    game.trace.clear();
    EXPECT_FALSE(follow_next_hint(game).empty());
    EXPECT_LT(spot(1).opacity, 255);
    EXPECT_GT(percent(), 0);
}

TEST_F(Room, AMopPutDownEarlyKeepsItsProgress) {
    start_at(Mop);
    // Each attempt lasts 0.5 s and gives 5 rubs; the two together make the 10 that are expected
    // below, so putting the mop down loses none.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(game.pick(game.sprite("RDV_Mop_1.png")));
        game.rub({430, 460}, {450, 460}, 0.5);
        game.up();
        game.wait(0.6);
    }
    EXPECT_EQ(spot(1).opacity, 255 - 10 * 15);  // a rub counts once in 0.1 s
    // Three spots of 17 rubs make 51, so 10 rubs are 10 / 51 of the floor, or about 19.6 percent.
    EXPECT_NEAR(percent(), 1000.0 / 51, 0.01);
    EXPECT_THAT(game.trace.texts("sound", "Panel"), ElementsAre(kitty_asset("PanelIn.mp3")));
}

TEST_F(Room, LiftingTheFingerOnTheLastRubFinishesTheFloor) {
    start_at(Mop);
    // Stops with the finger still down on the frame in which the last spot vanishes. The release
    // that follows must neither undo the step change nor leave the input disabled.
    ASSERT_TRUE(game.play_until([&] { return spot(1).opacity + spot(2).opacity + spot(3).opacity == 0; }));
    game.up();
    game.wait(0.6);
    EXPECT_EQ(game.step(), Decorating);
    EXPECT_EQ(game.trace.count("sound", "Appriciation"), 1);
    EXPECT_TRUE(input().enabled());
}

TEST_F(Room, EveryDecorationCanBeReachedAndTheRopeDropsOnce) {
    start_at(Decorating);
    const std::array pictures{"RDV_FloorBg_%d.png", "RDV_WallBg_%d.png", "RDV_Carpet_%d.png", "RDV_CraddlesBack_%d.png",
                              "RDV_Toy_%d.png"};
    for (int kind = Floor; kind <= Toy; ++kind) {
        // Checked before a category opens, so the rope must still be hidden after four of the five
        // are done.
        EXPECT_FALSE(game.first<Done_Rope>().visible);
        open_category(kind);
        for (int item = 1; item <= 8; ++item) {
            choose_item(game, item);
            game.wait(0.5);
            ASSERT_TRUE(game.sprite(numbered(pictures.at(kind - 1), item)).visible);
        }
    }
    // Five categories of eight items make 40 choices, and every fifth is praised.
    EXPECT_EQ(game.trace.count("sound", "Appriciation"), 40 / 5);
    // The remaining toys are chosen after all the categories are marked, and must not call the
    // rope again.
    EXPECT_EQ(game.trace.count("sound", "Enable_Home_Btn"), 1);
    EXPECT_THAT(game.trace.texts("missing"), IsEmpty());
}

TEST_F(Room, ARopeGoneUpChimesAgainForAFloorChosenAsThePanelLeaves) {
    start_at(Decorating);
    for (int kind = Floor; kind <= Toy; ++kind) {
        open_category(kind);
        choose_item(game, 1);
        game.wait(0.5);
    }
    open_category(Floor);
    const Done_Rope& rope = game.first<Done_Rope>();
    choose_item(game, 2);  // while the rope hangs
    game.wait(0.5);
    ASSERT_EQ(game.trace.count("sound", "Enable_Home_Btn"), 1);

    game.tap(rope.button);
    // The rope has gone up but the level has not ended yet, which leaves a short time in which the
    // list can still be used.
    ASSERT_TRUE(game.wait_until([&] { return !rope.visible; }, 1));
    choose_item(game, 3);
    game.wait(0.5);
    EXPECT_TRUE(game.sprite("RDV_FloorBg_3.png").visible);
    EXPECT_EQ(game.trace.count("sound", "Enable_Home_Btn"), 1 + 2);  // at the release, and as the floor arrives
    EXPECT_FALSE(rope.visible);
    game.wait(4);
    EXPECT_EQ(game.trace.count("event", "_End"), 1);
}

// The floor is the last category to be marked, and a second floor is let go this many frames after the first, which
// lands 24 frames after its release: before, as and after the rope is called.
class RoomLastFloor : public Room, public testing::WithParamInterface<int> {};

TEST_P(RoomLastFloor, ChimesOnceAndDropsTheRopeOnce) {
    start_at(Decorating);
    for (int kind = Wall; kind <= Toy; ++kind) {
        open_category(kind);
        choose_item(game, 1);
        game.wait(0.5);
    }
    open_category(Floor);
    const auto& buttons = panel().list.content().children();
    // The button is looked up by its tag before the first choice, so that it can be tapped
    // directly later. The first star reads the iterator, the second the pointer to the button.
    const Node& second = **std::ranges::find(buttons, 2, [](const auto& button) { return button->tag; });

    choose_item(game, 1);  // let go on its last frame
    // Runs GetParam() - 2 frames: 14 for the smallest parameter, 16, and 31 for the largest, 33.
    for (int frames = 2; frames < GetParam(); ++frames) game.frame();
    game.tap(second);
    game.wait(1);
    EXPECT_TRUE(game.sprite("RDV_FloorBg_2.png").visible);
    EXPECT_EQ(game.trace.count("sound", "Enable_Home_Btn"), 1);
    // The resting height is checked too, since a drop started twice could leave the rope somewhere
    // else even if it chimed once.
    EXPECT_NEAR(game.first<Done_Rope>().position.y, 1460 + Max_Gap_HEIGHT, 0.01);
}

// The end of the range is excluded, so the tests run from Frame16 to Frame33, eighteen in all.
INSTANTIATE_TEST_SUITE_P(, RoomLastFloor, testing::Range(16, 34),
                         [](const auto& test) { return "Frame" + std::to_string(test.param); });

TEST_F(Room, OnlyTheOpenCategorysPicturesAreKeptReady) {
    start_at(Decorating);
    open_category(Wall);
    EXPECT_TRUE(holds("RDV_WallBg_8.png"));
    open_category(Floor);
    EXPECT_TRUE(holds("RDV_FloorBg_8.png"));
    // Opening another category must release the former one's pictures; a pointer left behind
    // anywhere would keep this image alive.
    EXPECT_FALSE(holds("RDV_WallBg_8.png"));
}

TEST_F(Room, QuickTapsLeaveThePanelInItsPlace) {
    start_at(Decorating);
    open_category(Wall);
    EXPECT_NEAR(panel().position.x, 570, 0.1);
    // The panel is caught on its way, 0.1 s after one icon is tapped, by another icon and a burst
    // of taps. It rests at x = 570 when open and must end at 700, with no drift from the moves
    // that were cut off.
    tap_icon(Floor);
    game.wait(0.1);
    tap_icon(Toy);
    for (int taps = 0; taps < 12; ++taps) game.tap({200, 300});
    game.wait(1);
    EXPECT_NEAR(panel().position.x, 700, 0.1);
}

TEST_F(Room, TheEndingWaitsForAnOpenListToLeave) {
    start_at(Decorating);
    const Done_Rope& rope = game.first<Done_Rope>();
    ASSERT_TRUE(game.play_until([&] { return rope.tag == Done_Rope::Tapped; }));
    // The time is taken while the finger is still down, since the ending is measured from the
    // moment the rope's button is tapped.
    const double tapped = game.trace.now;
    game.up();
    game.wait(0.5);
    // The icon is tapped while the panel is leaving. The list must not stay open over the ending,
    // and the ending must still come 3.3 s after the tap on the rope.
    tap_icon(Wall);  // as it leaves
    game.wait(4);
    EXPECT_FALSE(panel().visible);
    EXPECT_THAT(game.trace.times("event", "_End"), ElementsAre(DoubleNear(tapped + 3.3, 0.05)));
}

}  // namespace
}  // namespace harness
