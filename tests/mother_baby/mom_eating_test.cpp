/*
 * Checks the meal, a level made of several scenes: a tapped wish pushes a kitchen over the meal,
 * and when the kitchen pops, its dish is served. Because the meal stays alive underneath, the
 * tests look at what crosses that border: the start and end events, the interstitials, the timing
 * of the dish and the shared PopupOpen flag. The eating tests then cover the spoon and the toast.
 */
#include <gmock/gmock.h>

#include <set>

#include "mother_baby/Mom_Eating_View.h"
#include "support/game.h"

namespace harness {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr Vec2 Mouth{430, 700};

bool at_table(const Game& game) {
    return game.screen_name() == "Mom_Eating_View";
}

bool served(const Game& game, const std::string& food) {
    // The screen is checked first, so the food is not looked up while a kitchen is on top.
    return at_table(game) && game.sprite(food).visible;
}

// Taps the first wish. The kitchen is pushed 0.2 s later.
void order(Game& game) {
    game.open("Mom_Eating_View");
    game.wait(1.6);
    game.tap(game.sprite("MEV_Popup.png"));
}

TEST(MomEating, AllSixWishOrdersAreOneLevelWithAndWithoutInterstitials) {
    for (const bool interstitials : {false, true}) {
        std::set<std::vector<std::string>> orders;
        // The three kitchens can come in 3 x 2 x 1 = 6 orders. Seeds are tried until all six have
        // been seen, and the limit of 100 turns an order that doesn't turn up into a failure.
        for (std::uint32_t seed = 1; seed <= 100 && orders.size() < 6; ++seed) {
            Game game({.seed = seed});
            if (interstitials) game.make_interstitials_due();
            game.open("Mom_Eating_View");
            ASSERT_TRUE(game.play()) << "seed " << seed;

            const auto scenes = game.trace.texts("scene");
            orders.insert(scenes);
            EXPECT_THAT(scenes, UnorderedElementsAre("Mom_Eating_View", "Tost_Making_View", "Sandwich_View",
                                                     "Juice_Making_View"));
            // Pushing and popping the kitchens must not start or end the level again.
            EXPECT_THAT(game.trace.texts("event"), ElementsAre("Mom_Eating_View_Start", "Mom_Eating_View_End"));
            EXPECT_EQ(game.trace.count("host", "interstitialAd"), interstitials ? 3 : 0);
            EXPECT_EQ(game.trace.count("sound", "eat.mp3"), 2 + 1);
            EXPECT_EQ(game.trace.count("sound", "snd_drink_syrup"), 3);
            EXPECT_THAT(audio().loops(), IsEmpty());
        }
        EXPECT_EQ(orders.size(), 6);
    }
}

TEST(MomEating, TheDishIsServedOnlyAfterTheKitchenHasGone) {
    for (const auto& [interstitial, seconds] : {std::pair{false, 0.1}, {true, 1.1}}) {
        Game game;
        if (interstitial) game.make_interstitials_due();
        order(game);
        // Both dishes are looked up now, while the meal is still on top. The references stay good
        // because the meal lives on below the kitchen.
        const Sprite& plate = game.sprite("MSV_Big_Plate.png");
        const Sprite& bowl = game.sprite("MEV_Soup_Bowl_Back.png");
        // The kitchen is pushed 0.2 s after the tap. Without this wait the meal would still be on
        // top and the play below would stop at once.
        game.wait(0.3);
        ASSERT_TRUE(game.play_until([&] { return at_table(game); }));
        const double back = game.trace.now;
        // Which wish comes first depends on the draw, so either dish will do.
        ASSERT_TRUE(game.wait_until([&] { return plate.visible || bowl.visible; }));
        EXPECT_NEAR(game.trace.now - back, seconds, 0.04);
    }
}

TEST(MomEating, ASpoonPutDownGivesItsSoupBack) {
    Game game;
    game.open("Mom_Eating_View");
    ASSERT_TRUE(game.play_until([&] { return served(game, "MEV_Table_Blank_Spoon.png"); }));
    const Sprite& spoon = game.sprite("MEV_Table_Blank_Spoon.png");
    const Sprite& soup = game.sprite("MEV_Bowl_Soup.png");
    // A spoon put down away from the mouth leaves the soup as it was, and one brought to the mouth
    // takes a tenth. The size therefore goes 1.0, 0.9, 0.9, 0.8.
    for (const auto& [to, left] : {std::pair{Vec2{100, 500}, 1.0}, {Mouth, 0.9}, {{100, 500}, 0.9}, {Mouth, 0.8}}) {
        game.drag(spoon.position, to);
        game.wait(1);
        EXPECT_TRUE(spoon.visible);
        EXPECT_NEAR(soup.scale.x, left, 0.001);
    }
}

TEST(MomEating, TheToastNeedsBothPiecesAndTheSecondWaitsForTheFirst) {
    Game game;
    game.open("Mom_Eating_View");
    ASSERT_TRUE(game.play_until([&] { return served(game, "MEV_Table_Item_1.png"); }));
    const Sprite& right = game.sprite("MEV_Table_Item_1.png");
    game.trace.clear();

    game.drag(game.sprite("MEV_Table_Item_2.png").position, Mouth);
    // While the first piece is being eaten the other cannot be picked; after the wait it can.
    EXPECT_FALSE(game.pick(right));
    game.wait(5);
    // One piece alone must neither bring the next panel nor end the level, even after five
    // seconds.
    EXPECT_EQ(game.trace.count("sound", "PanelIn") + game.trace.count("event", "_End"), 0);
    game.drag(right.position, Mouth);
    game.wait(3);
    // The toast may be the last wish or an earlier one, so either the end event or a new panel
    // follows, but not both.
    EXPECT_EQ(game.trace.count("sound", "PanelIn") + game.trace.count("event", "_End"), 1);
}

// ---- The settings panels of the meal and of the kitchen on top of it ----

// Plays until the kitchen has 1.3 s left.
void finish_cooking(Game& game) {
    order(game);
    game.wait(0.3);
    game.trace.clear();
    ASSERT_TRUE(game.play_until([&] { return game.trace.count("sound", "View_Done_Particle") > 0; }));
    // Play may stop with a finger still down; lifting it lets the next tap begin as a new touch.
    game.lift_all();
    ASSERT_FALSE(at_table(game));
}

TEST(MomEating, LeavingAKitchenThatIsAboutToPopDropsTheMeal) {
    for (const auto& [corner_button, choice, menu] : {std::array{"BT_Previous.png", "BT_YES.png", "LevelScreen_2"},
                                                      {"BT_SETTING_BTN.png", "BT_HOME.png", "MainScreen"}}) {
        Game game;
        finish_cooking(game);
        game.tap(game.sprite(corner_button));
        // The kitchen has 1.3 s left, so after 0.85 s the popup is ready for a tap and about 0.45
        // s remain before the pop.
        game.wait(0.85);
        ASSERT_FALSE(at_table(game));
        game.tap(game.sprite(choice));
        game.wait(3);
        EXPECT_EQ(game.screen_name(), menu);
        EXPECT_FALSE(PopupOpen);

        // The menu has to be the only scene left, so popping it quits. A meal still underneath
        // would come back instead, and no quit would be traced.
        director().pop();
        game.frame();
        EXPECT_EQ(game.trace.count("quit"), 1) << "the meal was still underneath after " << choice;
    }
}

TEST(MomEating, AWishTappedAfterHomeOpensNoKitchen) {
    Game game;
    game.open("Mom_Eating_View");
    game.wait(1.6);
    game.tap(game.sprite("BT_SETTING_BTN.png"));
    game.wait(0.85);
    game.tap(game.sprite("BT_HOME.png"));
    // The wish is tapped right after Home, while the screen is still leaving. No kitchen may
    // appear in the scenes.
    game.tap(game.sprite("MEV_Popup.png"));
    game.wait(3);
    EXPECT_THAT(game.trace.texts("scene"), ElementsAre("Mom_Eating_View", "MainScreen"));
}

TEST(MomEating, AKitchensOpenPopupGoesWithTheKitchen) {
    Game game;
    finish_cooking(game);
    game.back();
    ASSERT_TRUE(PopupOpen);
    game.wait(2);
    ASSERT_TRUE(at_table(game));
    // The flag has to be cleared although nobody closed the popup, because the kitchen took it
    // along.
    EXPECT_FALSE(PopupOpen);
}

TEST(MomEating, TheMealsOpenPopupIsStillOpenAfterTheKitchen) {
    Game game;
    order(game);
    // Opens the popup in the 0.2 s before the kitchen is pushed, so it belongs to the meal and is
    // covered with it.
    game.back();
    game.wait(0.3);
    ASSERT_FALSE(at_table(game));
    // The flag speaks for the scene on top: false in the kitchen, true again when the meal and its
    // open popup return.
    EXPECT_FALSE(PopupOpen);
    ASSERT_TRUE(game.play_until([&] { return at_table(game); }));
    EXPECT_TRUE(PopupOpen);
    EXPECT_TRUE(game.play());
}

}  // namespace
}  // namespace harness
