/*
 * Dresses the kitty through the category icons and item thumbnails, and checks the result by the
 * skeleton slots that can be seen. A test opens a category, chooses an item and waits for it to
 * land before it compares worn() with the expected slots. Other tests cover scrolling, popups,
 * quick taps, picture lifetime, rewards and the rope whose button ends the level.
 */
#include <gmock/gmock.h>

#include "kitty_care/daily_life/Dressup_View.h"
#include "players/choosing.h"

namespace harness {
namespace {

using enum Dressup_View::Category;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAreArray;

class Dressup : public testing::Test {
protected:
    void SetUp() override {
        game.open("Dressup_View");
        game.wait(2.6);
    }
    // The icons stand 108 apart in one column: kind 1 is at y = 894 - 108 = 786, and kind 5 at
    // 354.
    void tap_category(int kind) { game.tap({590, 894 - 108 * kind}); }
    void open_category(int kind) {
        tap_category(kind);
        game.wait(1.6);
    }
    void put_on(int item) {
        choose_item(game, item);
        game.wait(0.35);
    }
    // Starts with the slots an item or the default dress can use and drops those with zero alpha.
    // A slot outside these three lists is never reported, so new items must be in them to be
    // checked.
    Slots worn() const {
        Slots slots = Wardrobe_Slots() + Default_Top_Slots() + Slots{"Default_Dress_Bottom"};
        std::erase_if(slots, [&](const auto& slot) { return game.first<Skeleton>().slot_alpha(slot) == 0; });
        return slots;
    }
    const Done_Rope& rope() const { return game.first<Done_Rope>(); }

    Game game;
};

TEST_F(Dressup, EveryItemCanBeReachedAndReplacesOnlyItsOwnKind) {
    // Clothes have no entry here because their slots depend on the item; the loop asks
    // Cloth_Slots() for them instead.
    const std::map<int, Slots> patterns{{Neck_Belt, {"Neckbelt_%d"}},
                                        {Hat, {"Hat_%d"}},
                                        {Goggles, {"Goggles_%d"}},
                                        {Shoes, {"L_Shoes_%d", "R_Shoes_%d"}}};
    Slots others;
    for (int kind = Clothes; kind <= Shoes; ++kind) {
        open_category(kind);
        Slots latest;
        for (int item = 1; item <= 10; ++item) {
            put_on(item);
            latest = kind == Clothes ? Cloth_Slots(item) : patterns.at(kind);
            for (std::string& slot : latest) slot = numbered(slot, item);
            ASSERT_THAT(worn(), UnorderedElementsAreArray(others + latest));
        }
        // The tenth item of a finished category stays on, so it is expected beside everything
        // chosen later.
        others = others + latest;
    }
    EXPECT_THAT(game.trace.texts("missing"), IsEmpty());
}

TEST_F(Dressup, ADragOrAPopupChoosesNothing) {
    open_category(Hat);
    const Slots before = worn();
    const Sprite& hat = game.sprite("DV_CapThumb_3.png");
    const Vec2 start = game.centre_of(hat);
    game.drag(start, start + Vec2{0, 100});
    game.wait(2);
    // The drag has scrolled the list, taking the thumbnail along by more than 80 of its 100.
    EXPECT_GT(game.centre_of(hat).y, start.y + 80);

    game.down(game.centre_of(game.sprite("DV_CapThumb_4.png")));
    game.back();
    game.wait(1);
    ASSERT_TRUE(PopupOpen);
    // The finger went down on a thumbnail before the popup opened; letting go under the popup must
    // not count as choosing it.
    game.up();
    game.wait(1);
    EXPECT_EQ(worn(), before);
}

TEST_F(Dressup, AFlyingThumbnailKeepsItsCategoryAndItsPictures) {
    open_category(Hat);
    // Weak pointers watch the pictures without keeping them alive. If the last owner let one go
    // during the flight, it would show as expired even if the same file were decoded again later.
    std::vector<std::weak_ptr<Image>> hat;
    for (const auto& picture : game.first<Skeleton>().preload_slot("Hat_2")) hat.emplace_back(picture);
    ASSERT_THAT(hat, Not(IsEmpty()));
    choose_item(game, 2);
    tap_category(Shoes);  // which lets the hats' pictures go before it lands
    game.wait(2);
    EXPECT_THAT(worn(), UnorderedElementsAreArray(Default_Top_Slots() + Slots{"Default_Dress_Bottom", "Hat_2"}));
    // Decoded when the hats were shown, and not again in the frame that it lands in.
    EXPECT_TRUE(std::ranges::none_of(hat, &std::weak_ptr<Image>::expired));

    game.trace.clear();
    open_category(Shoes);  // already chosen
    EXPECT_THAT(game.trace.texts("sound"), IsEmpty());
}

TEST_F(Dressup, RewardsAreRationed) {
    open_category(Goggles);
    // Ten choices are made in five pairs, but the second of a pair comes too early to earn
    // anything. Hence five ToolDone_SFX, and the two larger rewards only with the fifth pair.
    for (int taps = 0; taps < 5; ++taps) {
        EXPECT_EQ(game.trace.count("sound", "Character_Happy"), 0);
        choose_item(game, 1);
        choose_item(game, 2);  // too soon
        game.wait(0.4);
    }
    EXPECT_EQ(game.trace.count("sound", "ToolDone_SFX"), 5);
    EXPECT_EQ(game.trace.count("sound", "Appriciation"), 1);
    EXPECT_EQ(game.trace.count("sound", "Character_Happy"), 1);
    // Five rewarded choices in one category do not bring the rope.
    EXPECT_FALSE(rope().visible);
}

TEST_F(Dressup, TheRopeDropsForTheFifthCategoryAndEndsTheLevelOnce) {
    for (int kind = Clothes; kind <= Shoes; ++kind) {
        EXPECT_FALSE(rope().visible);
        open_category(kind);
        put_on(1);
    }
    game.wait(1);
    const double tapped = game.trace.now;
    const Vec2 button = game.centre_of(rope().button);
    game.tap(button);
    // The second tap comes at once, and must neither add another ending nor delay the first.
    game.tap(button);
    game.wait(5);
    EXPECT_THAT(game.trace.times("event", "_End"), ElementsAre(DoubleNear(tapped + 3.5, 0.05)));
    EXPECT_TRUE(game.level_complete());
}

}  // namespace
}  // namespace harness
