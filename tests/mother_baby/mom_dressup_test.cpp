/*
 * Checks the dressing screen by reading the clothes off the skeleton and not from the saved
 * numbers. Choosing a thumbnail changes the visible slots and stores a value, and the tests follow
 * that value through a restart, into the meal screen and through bad settings. Others cover the
 * limits on fast tapping, the rope that ends the level and the popups that must keep touches from
 * the clothes.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

#include "engine/storage/settings.h"
#include "mother_baby/Mom_Dressup_View.h"
#include "support/game.h"

namespace harness {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Tries every garment with every item number and keeps the slots that are not fully transparent.
// The order is that of Garments, which the tests rely on when they expect top, bottom, shoes, bag.
// Two visible items of one garment would both be listed, so an old item that stays on is noticed.
std::vector<std::string> worn(const Game& game) {
    std::vector<std::string> slots;
    for (const Garment& garment : Garments) {
        for (int item = 1; item <= Items_A_Garment; ++item) {
            const std::string slot = numbered(garment.slot, item);
            if (game.first<Skeleton>().slot_alpha(slot) > 0) slots.push_back(slot);
        }
    }
    return slots;
}

// Low on the thumbnail, where the first shoes show below the corner buttons.
void choose(Game& game, const std::string& thumb) {
    game.tap(game.sprite(thumb).position - Vec2{0, 35});
    // A tap that follows another too closely is ignored, so the wait lets the next choice count.
    game.wait(0.4);
}

TEST(MomDressup, EveryThumbCanBeReachedAndPutsOnItsOwnItem) {
    for (const Size shape : Screen_Shapes) {
        Game game({.screen = shape});
        game.open("Mom_Dressup_View");
        // Counts down because item 1 is worn from the start; this way even item 1 has to be put on
        // by a tap.
        for (int item = Items_A_Garment; item >= 1; --item) {
            for (const char* kind : {"Top", "Pant", "Shoes", "Bag"}) {
                choose(game, named("DV_%s", kind) + numbered("_Thumb_%d.png", item));
            }
            EXPECT_THAT(worn(game), ElementsAre(numbered("Top_%d", item), numbered("Bottom_%d", item),
                                                numbered("Shoes_%d", item), numbered("Bag_%d", item)));
        }
        // The sound comes once, however many choices are made after the outfit is complete.
        EXPECT_EQ(game.trace.count("sound", "View_Done_Particle"), 1);
    }
}

TEST(MomDressup, TheOutfitSurvivesARestartAndIsWornAtTheMeal) {
    // The process number keeps test runs that go on side by side from writing to the same file.
    const std::string file = testing::TempDir() + numbered("outfit_%d.json", getpid());
    {
        // The inner block ends this game before the next ones open its settings file.
        Game game({.settings_file = file});
        game.open("Mom_Dressup_View");
        EXPECT_THAT(worn(game), ElementsAre("Top_1", "Bottom_1", "Shoes_1", "Bag_1"));
        for (const char* thumb : {"Top_Thumb_3", "Pant_Thumb_5", "Shoes_Thumb_2", "Bag_Thumb_4"}) {
            choose(game, named("DV_%s.png", thumb));
        }
    }
    for (const char* screen : {"Mom_Dressup_View", "Mom_Eating_View"}) {
        Game game({.settings_file = file});
        game.open(screen);
        EXPECT_THAT(worn(game), ElementsAre("Top_3", "Bottom_5", "Shoes_2", "Bag_4")) << screen;
    }
    std::filesystem::remove(file);
}

TEST(MomDressup, ASavedValueThatNamesNoItemShowsNone) {
    Game game;
    // Another screen is opened first, so that the values are already in the settings when the
    // dressing screen is created and reads them.
    game.open("LevelScreen_2");
    settings().set_number("Top_Value", 0);
    settings().set_number("Pant_Value", 6);
    settings().set_number("Shoes_Value", -1);
    director().replace(Mom_Dressup_View::createScene);
    // The values 0, 6 and -1 lie outside the items and show nothing. The bag was not set and keeps
    // its first item.
    EXPECT_THAT(worn(game), ElementsAre("Bag_1"));
    EXPECT_THAT(game.trace.texts("missing"), IsEmpty());
}

TEST(MomDressup, TapsAndPraiseAreThrottled) {
    Game game;
    game.open("Mom_Dressup_View");
    game.trace.clear();
    game.tap(game.sprite("DV_Top_Thumb_2.png"));
    choose(game, "DV_Bag_Thumb_2.png");  // too soon
    choose(game, "DV_Top_Thumb_2.png");
    // The bag tap left nothing in the store. Choosing the same top again is stored a second time,
    // but it earns no second praise.
    EXPECT_THAT(game.trace.texts("store"), ElementsAre("Top_Value 2", "Top_Value 2"));
    EXPECT_EQ(game.trace.count("sound", "Appriciation"), 1);
}

TEST(MomDressup, TheRopeWaitsForAllFourCategoriesAndEndsTheLevelOnce) {
    Game game;
    game.open("Mom_Dressup_View");
    const Done_Rope& rope = game.first<Done_Rope>();
    for (const char* thumb : {"Top_Thumb_1", "Top_Thumb_2", "Pant_Thumb_1", "Bag_Thumb_1", "Shoes_Thumb_4"}) {
        // Checked before each choice, so the rope must still be hidden after two tops, trousers
        // and a bag: a second top is not a new category.
        EXPECT_FALSE(rope.visible) << thumb;
        choose(game, named("DV_%s.png", thumb));
    }
    game.tap(rope.button);
    // The second tap lands while the level is already ending and must not send another end event.
    game.tap(rope.button);
    game.wait(1.1);
    EXPECT_TRUE(game.level_complete());
    EXPECT_EQ(game.trace.count("event", "_End"), 1);
}

TEST(MomDressup, TouchesForThePanelLeaveTheOutfitAlone) {
    Game game;
    game.open("Mom_Dressup_View");
    game.trace.clear();
    const Sprite& trousers = game.sprite("DV_Pant_Thumb_2.png");

    game.tap(game.sprite("BT_SETTING_BTN.png"));
    game.wait(1);
    game.tap(trousers);
    game.wait(0.5);
    game.tap(game.sprite("BT_RESUME.png"));
    // Three taps on the clothes are tried: with the panel open, while it closes, and after YES has
    // been chosen. The empty store at the end covers all three.
    game.tap(trousers);  // while the popup closes
    game.wait(1);

    game.tap(game.sprite("BT_Previous.png"));
    game.wait(1);
    game.tap(game.sprite("BT_YES.png"));
    game.tap(game.sprite("DV_Top_Thumb_2.png"));
    game.wait(2);
    EXPECT_EQ(game.screen_name(), "LevelScreen_2");
    EXPECT_THAT(game.trace.texts("store"), IsEmpty());
}

}  // namespace
}  // namespace harness
