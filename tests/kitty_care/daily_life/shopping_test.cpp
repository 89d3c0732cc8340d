/*
 * Follows the shopping trips, the bill and the meal as one chain, in which products put in the
 * trolley must turn up in the bags and then on the table. Whole-chain tests let the game play
 * itself and compare image names or the trace of scenes, events and host calls. The others open a
 * single screen and try wrong taps, missed drops and leaving at awkward moments. What was bought
 * is shared between the screens, so replaying or coming back must start with the first trip again.
 */
#include <gmock/gmock.h>

#include <set>

#include "kitty_care/daily_life/Eating_View.h"
#include "kitty_care/daily_life/Shopping_Bill_View.h"
#include "kitty_care/daily_life/Shopping_View.h"
#include "support/hint_follower.h"
#include "support/ordeal.h"

namespace harness {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

constexpr Vec2 Under_The_Mouth{375, 500};

// Looks at direct children only and keeps their order. Children that are not sprites fail the cast
// and are skipped. An empty part is found in every path, so it selects all visible sprites.
std::vector<std::string> shown_images(const Node& parent, std::string_view part) {
    std::vector<std::string> images;
    for (const auto& child : parent.children()) {
        const auto* sprite = dynamic_cast<const Sprite*>(child.get());
        if (sprite && sprite->visible && sprite->image_path().find(part) != std::string::npos) {
            images.push_back(sprite->image_path());
        }
    }
    return images;
}

TEST(ShoppingLevel, WhatGoesInTheTrolleyFillsTheBagsAndIsEaten) {
    std::set<std::vector<std::string>> lists;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        Game game(varied(seed));
        game.open("Shopping_View");
        std::vector<std::string> bought, bagged, eaten, bought_as_food;
        for (int trip = 0; trip < Trip_Count; ++trip) {
            // Going through Picking first makes the second pass wait for the second trip, so that
            // it does not read the first trip's trolley again.
            ASSERT_TRUE(game.play_to_step(Shopping_View::Picking) && game.play_to_step(Shopping_View::Ending));
            for (const auto& image : shown_images(game.sprite("SV_Trolly_Back.png"), "Item")) bought.push_back(image);
        }
        // Two trips with four products each, and none bought twice.
        ASSERT_EQ(std::set(bought.begin(), bought.end()).size(), 8);
        for (const auto& image : bought) {
            // The last eight characters hold the product and the extension: a path ending in
            // "Item_1_2.png" gives "_1_2.png", and so "EV_Food_1_2.png". This works only while
            // both numbers have one digit.
            bought_as_food.push_back(kitty_asset("EV_Food") + image.substr(image.size() - 8));
        }
        lists.insert(bought);

        ASSERT_TRUE(game.play_until([&] { return game.screen_name() == "Shopping_Bill_View"; }));
        for (const Sprite* bag : game.sprites("SBV_Bag_Back.png")) {
            // Bags that hang on another node are passed over; only those placed directly on the
            // screen are counted.
            if (bag->parent() != &game.screen()) continue;
            for (const auto& image : shown_images(*bag, "Item")) bagged.push_back(image);
        }
        // The player takes a list in another order than it is written.
        EXPECT_THAT(bagged, testing::UnorderedElementsAreArray(bought));

        ASSERT_TRUE(game.play_until([&] { return game.screen_name() == "Eating_View"; }));
        // The step goes up by one with each item eaten, so the held picture is read once per item.
        for (int count = 1; count <= Eating_View::Ending; ++count) {
            ASSERT_TRUE(game.play_to_step(count));
            const std::string image = game.first<Held_Tool>().image_path();
            // The plated food is held under a picture ending in "_0.png", which has to be turned
            // back into the food's own name before comparing.
            eaten.push_back(image.ends_with("_0.png") ? kitty_asset("EV_Food_1_2.png") : image);
        }
        EXPECT_THAT(eaten, testing::UnorderedElementsAreArray(bought_as_food));
    }
    // Six seeds must give six different shopping lists; otherwise the loop would be repeating the
    // same case.
    EXPECT_EQ(lists.size(), 6);
}

class Shopping : public testing::Test {
protected:
    // Expects to begin on the first trip, with its eight products on the rack. From there the
    // trace must show one more Shopping_View, the second trip, before the bill. A failed ASSERT
    // ends only this helper, and the calling test goes on.
    void expect_the_first_trip() {
        EXPECT_EQ(game.screen_name(), "Shopping_View");
        EXPECT_EQ(shown_images(game.sprite("SV_Rack.png"), "Item_1_").size(), 8);
        game.trace.clear();
        ASSERT_TRUE(game.play_until([&] { return game.screen_name() != "Shopping_View"; }));
        EXPECT_THAT(game.trace.texts("scene"), ElementsAre("Shopping_View", "Shopping_Bill_View"));
    }
    void leave() {
        game.back();
        game.wait(2.1);
        game.tap(game.sprite("BT_YES.png"));
    }

    Game game;
};

TEST_F(Shopping, EachTripReportsItsStartAndTheInterstitialTakesThePlaceOfTheFadeToTheMeal) {
    game.make_interstitials_due();
    game.open("Shopping_View");
    ASSERT_TRUE(game.play_until([&] { return game.screen_name() == "Eating_View"; }));
    // The meal's screen is there at once, with no fade still running.
    EXPECT_FALSE(director().changing());
    ASSERT_TRUE(game.play());
    EXPECT_THAT(game.trace.texts("scene"),
                ElementsAre("Shopping_View", "Shopping_View", "Shopping_Bill_View", "Eating_View"));
    // Both trips report a start, but the whole chain reports a single end, which comes after the
    // meal.
    EXPECT_THAT(game.trace.texts("event"),
                ElementsAre("Shopping_View_Start", "Shopping_View_Start", "Shopping_View_End"));
    // Comparing the two lists of times checks both that there was one interstitial and that it
    // came at the very moment the meal's scene opened.
    EXPECT_EQ(game.trace.times("host", "interstitialAd"), game.trace.times("scene", "Eating_View"));
    EXPECT_NEAR(game.trace.times("event", "_End").back() - game.trace.times("sound", "Tool_Exit").back(), 10, 0.03);
    EXPECT_TRUE(audio().loops().empty());
}

TEST_F(Shopping, ReplayStartsWithTheFirstTrip) {
    game.open("Shopping_View");
    ASSERT_TRUE(game.play());
    game.tap(game.sprite("LC_REPLAY.png"));
    game.wait(2);
    expect_the_first_trip();
}

TEST_F(Shopping, LeavingInTheSecondTripAndComingBackStartsWithTheFirst) {
    game.open("Shopping_View");
    // The second walking sound marks the second trip, so the game is left with one trip already
    // done.
    ASSERT_TRUE(game.play_until([&] { return game.trace.count("sound", "Ch_Walking") == 2; }));
    game.wait(0.6);
    leave();
    game.wait(4);
    ASSERT_EQ(game.screen_name(), "LevelScreen");
    EXPECT_TRUE(audio().loops().empty());
    const Sprite& thumb = game.sprite("LS_Thumb_1_5.png");
    // The tap goes to a place on the screen, so a thumbnail scrolled out of view could not be hit.
    ASSERT_TRUE(game.visible_area().contains(game.centre_of(thumb)));
    game.tap(thumb);
    game.wait(3);
    expect_the_first_trip();
}

TEST_F(Shopping, AHandOverThatFallsDueWhileTheScreenIsBeingLeftChangesNothing) {
    game.make_interstitials_due();
    game.open("Shopping_Bill_View");
    ASSERT_TRUE(game.play_until([&] { return game.trace.count("sound", "Appriciation") == 4; }));
    // With the 2.1 s that leave() waits, YES is tapped 4.3 s after the fourth praise, shortly
    // before the fade begins.
    game.wait(2.2);
    leave();  // the fade runs from 4.55 s to 5.55 s after the drop, and the hand-over is due at 5 s
    game.wait(3);
    // The hand-over that falls due during the fade must not open the meal or spend the
    // interstitial.
    EXPECT_THAT(game.trace.texts("scene"), ElementsAre("Shopping_Bill_View", "LevelScreen"));
    EXPECT_EQ(game.trace.count("host", "interstitialAd"), 0);
    EXPECT_TRUE(IS_FULL_AD);
}

TEST_F(Shopping, OnlyAListedProductIsTakenAndOnlyOnceAndTheThirdIsPraised) {
    game.open("Shopping_View");
    const auto tap_product = [&](int number) {
        game.tap(game.sprite(Product{1, number}.Rack_Image()));
        game.wait(0.7);
    };
    const auto in_trolley = [&] { return game.sprite("SV_Trolly_Back.png").children().size(); };
    const std::set listed{List_Entry(0, 0), List_Entry(0, 1), List_Entry(0, 2), List_Entry(0, 3)};
    game.wait(2.6);
    // Even a listed product gives no response before she has arrived.
    tap_product(List_Entry(0, 0));  // she is still walking
    game.wait(0.3);
    EXPECT_EQ(game.trace.count("host", "vibrate"), 0);

    for (int number = 1; number <= 8; ++number) {
        if (!listed.contains(number)) tap_product(number);
    }
    const Pointer_Hint& pointer = game.first<Pointer_Hint>();
    EXPECT_TRUE(pointer.visible);
    // After wrong taps the pointer shows the first product on the list, and taking any listed
    // product, here the second, puts it away.
    EXPECT_LT(distance(pointer.position, game.centre_of(game.sprite(Bought(0, 0).Rack_Image()))), 1);
    tap_product(List_Entry(0, 1));
    tap_product(List_Entry(0, 1));
    EXPECT_FALSE(pointer.visible);
    // Four products that are not on the list, and one tap on a product already taken.
    EXPECT_EQ(game.trace.count("sound", "SV_Wrong_Tap"), 5);
    EXPECT_EQ(in_trolley(), 1);

    tap_product(List_Entry(0, 0));
    EXPECT_EQ(game.trace.count("sound", "Appriciation"), 0);
    tap_product(List_Entry(0, 2));
    // Praise comes with the third product taken, whatever its place in the list, and the fourth
    // does not repeat it.
    EXPECT_EQ(game.trace.count("sound", "Appriciation"), 1);
    tap_product(List_Entry(0, 3));
    EXPECT_EQ(game.trace.count("sound", "Appriciation"), 1);
    EXPECT_EQ(in_trolley(), 4);
}

TEST_F(Shopping, TheBillWaitsForItsPrintingAndAMissedDropComesBackWithTheHint) {
    game.open("Shopping_Bill_View");
    game.wait(6);
    const Sprite& bill = game.sprite("SBV_Bill_3.png");
    // At 6 s the bill cannot be picked up yet; 0.3 s later the drag below can take it.
    EXPECT_FALSE(game.pick(bill));
    game.wait(0.3);

    game.drag(bill.position, {150, 700});
    EXPECT_FALSE(game.pick(bill));  // it is flying back
    game.wait(1);
    const Pointer_Hint& pointer = game.first<Pointer_Hint>();
    EXPECT_TRUE(bill.visible && pointer.visible);
    EXPECT_EQ(pointer.position, bill.position);

    game.drag(bill.position, {448, 307});  // along the hint
    EXPECT_EQ(game.step(), Shopping_Bill_View::Packing);
    // Dropped too high, the bag does not count; the same drag let go lower, at y = 349, completes
    // the packing.
    game.drag({470, 312}, {130, 700});
    game.wait(0.6);
    EXPECT_EQ(game.step(), Shopping_Bill_View::Packing);
    game.drag({470, 312}, {130, 349});
    EXPECT_EQ(game.step(), Shopping_Bill_View::Paying);
}

TEST_F(Shopping, TheBagDraggedAlongItsHintGoesIntoTheBasket) {
    game.open("Shopping_Bill_View");
    ASSERT_TRUE(game.play_to_step(Shopping_Bill_View::Packing));
    game.trace.clear();
    EXPECT_FALSE(follow_next_hint(game).empty());
    EXPECT_EQ(game.step(), Shopping_Bill_View::Paying);
    EXPECT_EQ(game.trace.count("sound", "Tool_Exit"), 0);
}

// Until a trip is played, the first list is products 1 to 4: the second is the plated food and the fourth the drink.
class Meal : public testing::Test {
protected:
    // The meal opens directly, without a shopping trip, and the products on its list are known in
    // advance.
    Meal() { game.open("Eating_View"); }

    const Sprite& line(int number) const { return game.sprite(Product{1, number}.Panel_Image()); }
    // The wait lets the food arrive, so that feed() can pick it up from its place.
    void serve(int number) {
        game.tap(line(number));
        game.wait(1.1);
    }
    void feed() { game.drag({392, 300}, Under_The_Mouth); }

    Game game;
};

TEST_F(Meal, ThePlatedFoodComesBackAfterAMissButNotAfterItIsEaten) {
    serve(2);
    game.drag({392, 300}, {200, 100});
    game.wait(0.6);
    feed();
    EXPECT_EQ(game.step(), 1);
    // Long after the plated food is eaten, the same drag must find nothing to feed, so the step
    // stays at 1.
    game.wait(5);
    feed();
    EXPECT_EQ(game.step(), 1);
}

TEST_F(Meal, TheDrinkHasNoPlateButThePlatedFoodAfterItHasItsDish) {
    serve(4);
    const Sprite& plate = game.sprite("EV_Plate.png");
    EXPECT_EQ(plate.opacity, 0);
    feed();
    // Leaves time for the drink to be finished before the next line is tapped.
    game.wait(8.7);
    serve(2);
    EXPECT_EQ(plate.image_path(), kitty_asset("EV_Food_1_2_0.png"));
    // The drink made the plate transparent, and serving the plated food has to bring it back.
    EXPECT_EQ(plate.opacity, 255);
}

TEST_F(Meal, AnEatenLineCannotBeServedAgainBeforeItTurnsGrey) {
    serve(1);
    feed();
    const Held_Tool& held = game.first<Held_Tool>();
    // Nothing is held any more but the line is still white: in this gap a second tap could serve
    // the same food again.
    ASSERT_TRUE(game.wait_until([&] { return !held.busy(); }));
    ASSERT_EQ(line(1).colour, White);
    serve(1);
    EXPECT_EQ(game.trace.count("sound", "PanelIn"), 1);
}

TEST_F(Meal, TheHintIsSkippedIfSomethingIsServedBeforeIt) {
    serve(3);
    EXPECT_FALSE(game.first<Pointer_Hint>().visible);
}

TEST_F(Meal, AfterAMissThePointerShowsADragThatFeedsHer) {
    const Pointer_Hint& pointer = game.first<Pointer_Hint>();
    // Only three of the four items are eaten, so the first list stays in use throughout.
    for (const int number : {1, 2, 4}) {
        serve(number);
        // A tap picks the food up and lets it go on the spot, which counts as a miss and brings
        // the pointer.
        game.tap({392, 300});
        ASSERT_TRUE(game.wait_until([&] { return pointer.visible; }, 1.1));
        const Vec2 from = pointer.position;
        // By now the pointer has glided from the food to its goal, so its two positions give the
        // start and the end of the drag it shows.
        game.wait(3.5);
        const int eaten = game.step();
        game.drag(from, pointer.position);
        game.wait(8.7);
        EXPECT_EQ(game.step(), eaten + 1) << "product " << number;
        EXPECT_FALSE(pointer.visible);
    }
}

TEST_F(Meal, TheSecondListComesInUntickedAfterTheFourthItem) {
    ASSERT_TRUE(game.play_to_step(Eating_View::Second_List));
    const double dropped = game.trace.now;
    game.trace.clear();
    ASSERT_TRUE(game.play_until([&] { return game.trace.count("sound", "PanelIn") == 1; }));
    EXPECT_THAT(game.trace.now - dropped, DoubleNear(8.5, 0.03));
    const Sprite& list = game.sprite("EV_Panel.png");
    // Four visible sprites in all, and four of them products of the second list: together these
    // leave no room for a tick or an item of the first.
    EXPECT_EQ(shown_images(list, "").size(), 4);
    EXPECT_EQ(shown_images(list, "Item_2_").size(), 4);
}

}  // namespace
}  // namespace harness
