/*
 * Walks through the menu screens by tapping pictures and pressing the back key, and checks which
 * screen has settled afterwards. The fixture sets the host's answer before it opens a menu;
 * choose() and go_back() then act, wait and return the screen's name. Other checks look at the
 * trace, or at globals such as Selected_Level, for rewards, advertisements and quick taps. The
 * last test mashes the screen from a launch on and requires that leave() can still end the game.
 */
#include <gmock/gmock.h>

#include "support/ordeal.h"

namespace harness {
namespace {

using testing::ElementsAre;

class Menus : public testing::Test {
protected:
    // visibility has one flag for each of the two modes and is set first, so that the menu opens
    // with it in force.
    void open(const std::string& menu, const std::string& visibility = "true,true") {
        game.answer("Show_Level_call:2", visibility);
        game.open(menu);
        game.wait(3.5);
    }
    // Taps it, and answers with the screen that has settled afterwards.
    std::string choose(const std::string& image) {
        game.tap(game.sprite(image));
        game.wait(5);
        return game.screen_name();
    }
    std::string go_back() {
        game.back();
        game.wait(3.5);
        return game.screen_name();
    }

    Game game;
};

TEST_F(Menus, EveryWayInHasAWayBack) {
    open("MainScreen");
    EXPECT_EQ(choose("MS_Play.png"), "Main_LevelScreen");
    EXPECT_EQ(choose("MLS_Thumb_2.png"), "LevelScreen_2");
    EXPECT_EQ(choose("Level_Redirect_1.png"), "SelectionScreen");
    EXPECT_EQ(choose("SS_Charecte_2.png"), "LevelScreen");
    EXPECT_NO_THROW(game.sprite("LS_Thumb_2_9.png"));
    EXPECT_EQ(choose("BT_Previous.png"), "SelectionScreen");
    EXPECT_EQ(choose("Level_Redirect_2.png"), "LevelScreen_2");
    EXPECT_EQ(go_back(), "Main_LevelScreen");
    EXPECT_EQ(choose("MLS_Thumb_1.png"), "SelectionScreen");
    EXPECT_EQ(choose("BT_Previous.png"), "Main_LevelScreen");
    EXPECT_EQ(go_back(), "MainScreen");
    EXPECT_EQ(game.trace.count("missing"), 0);

    // The last step out takes the back key and then a tap on BT_YES.png, and must tell quit
    // exactly once.
    go_back();
    game.tap(game.sprite("BT_YES.png"));
    game.wait(0.3);
    EXPECT_EQ(game.trace.count("quit"), 1);
}

TEST_F(Menus, WithOneModeTheChooserAndTheWayAcrossAreGone) {
    open("MainScreen", "false,true");
    EXPECT_EQ(choose("MS_Play.png"), "LevelScreen_2");
    EXPECT_EQ(choose("Level_Redirect_1.png"), "LevelScreen_2");
    EXPECT_EQ(choose("BT_Previous.png"), "MainScreen");
}

TEST_F(Menus, WithBothModesHiddenPlayOpensNothingEvenAfterAnEarlierReading) {
    open("Main_LevelScreen");
    game.answer("Show_Level_call:2", "false,false");
    go_back();
    EXPECT_EQ(choose("MS_Play.png"), "MainScreen");
    choose("BT_privacy_policy.png");
    EXPECT_THAT(game.trace.texts("url"), ElementsAre(testing::EndsWith("privacy_policy.html")));
}

TEST_F(Menus, ARewardUnlocksTheKittyItWasAskedForThoughAnotherWasTappedSince) {
    open("SelectionScreen");
    game.reward();  // nobody has asked for one
    EXPECT_EQ(choose("SS_Charecte_4.png"), "SelectionScreen");
    EXPECT_EQ(game.sprite("SS_Ch_face_4.png").colour, Grey);
    EXPECT_EQ(game.trace.count("host", "RewardVideoAD"), 1);

    // Kitty 4 asked for the advertisement; tapping kitty 1 before the reward must not move the
    // reward. Kitty 4 turns from Grey to White while kitty 1 stays the selected one.
    game.tap(game.sprite("SS_Charecte_1.png"));
    game.reward();
    EXPECT_EQ(game.sprite("SS_Ch_face_4.png").colour, White);
    game.wait(5);
    EXPECT_EQ(Selected_Character, 1);
    go_back();
    EXPECT_EQ(choose("SS_Charecte_4.png"), "LevelScreen");
}

TEST_F(Menus, ARewardThatComesAfterTheScreenHasGoneDoesNothing) {
    open("SelectionScreen");
    choose("SS_Charecte_4.png");
    go_back();
    game.reward();
    EXPECT_EQ(quorvaneRewardListener, nullptr);
    EXPECT_FALSE(Unlock_Item);
}

TEST_F(Menus, OfTwoQuickTapsOnTheMapTheFirstWins) {
    open("LevelScreen");
    // No wait follows this tap, so the second one comes at once after it; level 3 must still win.
    game.tap(game.sprite("LS_Thumb_1_3.png"));
    choose("LS_Thumb_1_2.png");
    EXPECT_THAT(game.trace.texts("scene"), ElementsAre("LevelScreen", "KittyBath_View"));
    EXPECT_EQ(Selected_Level, 3);
}

TEST_F(Menus, ADueInterstitialTakesThePlaceOfTheFade) {
    game.answer("Show_Level_call:3", "3");
    open("LevelScreen");
    game.tap(game.sprite("LS_Thumb_1_3.png"));
    // After only 0.25 s the new screen must be there with no change running: the advertisement
    // stands in for the fade.
    game.wait(0.25);
    EXPECT_EQ(game.trace.count("host", "interstitialAd"), 1);
    EXPECT_EQ(game.screen_name(), "KittyBath_View");
    EXPECT_FALSE(director().changing());
    EXPECT_FALSE(IS_FULL_AD);
}

// Whatever a toddler has done, the way out is open: the back key, and the popups' buttons, lead to the end of the game.
bool leave(Game& game) {
    // Twenty rounds are the limit, so a locked game gives false instead of looping for ever.
    for (int presses = 0; presses < 20 && !director().ended(); ++presses) {
        game.wait(3);
        game.back();
        game.wait(1);
        for (const char* way_out : {"BT_YES.png", "BT_RESUME.png", "LC_Level.png"}) {
            for (const Sprite* button : game.sprites(way_out)) {
                // A button whose box on the screen is empty offers nothing to tap, so it is passed
                // over.
                if (!button->world_transform().apply(button->extent()).empty()) game.tap(*button);
            }
        }
        game.wait(0.3);
        if (PopupOpen || director().changing()) continue;
        game.play(5);  // a step may have hidden the buttons
        game.lift_all();
    }
    return director().ended();
}

TEST(Toddler, CannotLockTheGameFromItsLaunchOn) {
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        Game game(varied(seed));
        if (seed % 2 == 0) game.make_interstitials_due();
        game.launch();
        // Seed 1 mashes for 10 + 15 = 25 s and seed 6 for 100 s.
        game.mash(10.0 + 15 * (seed % 12));
        EXPECT_TRUE(leave(game)) << "seed " << seed << " in " << game.screen_name();
        EXPECT_THAT(game.trace.texts("missing"), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace harness
