/*
 * Tests the panel of buttons and popups that belongs to a level, and its hint layer, without a
 * real level: the tables are filled with an empty activity. open() sets the mode and starts a
 * level through Open_Level(), then press() and complete() work the panel and wait. Results are
 * read from the trace, from PopupOpen and Selected_Level, and from the panel itself. The waits are
 * chosen around the panel's own timings, so changing one can make a test check a different moment.
 */
#include <gmock/gmock.h>

#include "shell/Levels.h"
#include "support/game.h"

namespace harness {
namespace {

using testing::ElementsAre;
using Showing = Setting_Panel::Showing;

// An activity that does only what a test tells it to.
class Empty_Level : public Activity {
public:
    Empty_Level() : Activity({.direction = Left_Row, .hint_z = 3}) {}
    using Activity::hint_layer;
    using Activity::panel;
};

class Panel : public testing::Test {
protected:
    void open(Mode mode, int number) {
        game.open("MainScreen");
        Level_Tables tables;
        tables.kitty.fill(scene_of<Empty_Level>);
        tables.mother.fill(scene_of<Empty_Level>);
        Set_Level_Tables(tables);
        Sub_Level_Number = mode;
        game.trace.clear();
        Open_Level(number, 0);
        game.frame();
    }
    // The cast is to a reference, so it throws std::bad_cast if the front screen is not an
    // Empty_Level, for example back on a menu.
    static Empty_Level& level() { return dynamic_cast<Empty_Level&>(*director().front()->children().front()); }
    static Showing showing() { return level().panel->Open_Popup(); }
    void press(const std::string& image, double then_wait = 1.1) {
        game.tap(game.sprite(image));
        game.wait(then_wait);
    }
    void complete() {
        level().panel->Level_Complete_Call();
        game.wait(1.1);
    }
    // The first letter is left out because the two lines differ in it: showRectangleBanner and
    // rectangleBannerHide. The last match tells the present state; back() needs at least one match
    // since the trace was cleared.
    bool box_ad_shows() const { return game.trace.texts("host", "ectangleBanner").back() == "showRectangleBanner 5"; }

    Game game;
};

TEST_F(Panel, TheSwitchesAreStoredAndHeard) {
    open(Kitty_Mode, 3);
    EXPECT_THAT(game.trace.texts("music"), ElementsAre("Bg_Music_SFX_3.mp3"));
    press("BT_SETTING_BTN.png");
    EXPECT_TRUE(box_ad_shows());
    press("BT_ON.png");
    press("BT_Music_On.png");
    EXPECT_FLOAT_EQ(audio().effects_volume(), 0.001F);
    EXPECT_EQ(audio().music_volume(), 0);
    press("BT_Music_Off.png");
    EXPECT_FLOAT_EQ(audio().music_volume(), 0.02F);
    EXPECT_THAT(game.trace.texts("store"), ElementsAre("SoundOn false", "MusicOn false", "MusicOn true"));

    // The popup still counts as open 0.55 s after the tap and no longer at 0.65 s.
    press("BT_CLOSE.png", 0.55);
    EXPECT_TRUE(PopupOpen);
    game.wait(0.1);
    EXPECT_FALSE(PopupOpen || box_ad_shows());
    press("BT_SETTING_BTN.png");
    press("BT_HOME.png");
    EXPECT_EQ(game.screen_name(), "MainScreen");
}

TEST_F(Panel, TheBackKeyAsksFirstAndOnlyWhileTheButtonsShow) {
    open(Mother_Mode, 2);
    level().panel->Hide_All_Btn();
    game.back();
    EXPECT_EQ(showing(), Showing::Nothing);
    level().panel->Show_All_Btn();
    game.back();
    game.wait(1);
    press("BT_NO.png");
    game.back();  // within 2 s of the choice
    EXPECT_EQ(showing(), Showing::Nothing);

    press("BT_Previous.png");
    game.trace.clear();
    press("BT_YES.png", 2);
    EXPECT_EQ(game.screen_name(), "LevelScreen_2");
    EXPECT_THAT(game.trace.texts("host"), ElementsAre("rectangleBannerHide", "rectangleBannerHide", "hideBanner"));
    EXPECT_EQ(Selected_Level, On_A_Menu);
}

TEST_F(Panel, NextGoesRoundTheModeAndEveryFifthLevelAsksForARating) {
    open(Mother_Mode, 1);
    for (int completed = 1; completed <= 10; ++completed) {
        complete();
        // Integer division gives 0 for the first four completions, 1 from the fifth and 2 at the
        // tenth.
        EXPECT_EQ(game.trace.count("host", "Review_Popup"), completed / 5);
        press("LC_NEXT.png");
        // Six levels go round: 1 leads to 2, 5 to 6, and 6 % 6 + 1 is 1 again.
        EXPECT_EQ(Selected_Level, completed % 6 + 1);
    }
    std::vector<std::string> screens = game.trace.texts("screen");
    screens.resize(3);
    EXPECT_THAT(screens, ElementsAre("Mom_Doctor_View_Screen", "Home_Making_Screen", "Teeth_Cleaning_View_Screen"));
}

TEST_F(Panel, ReplayStartsShoppingAfreshWithoutAnInterstitial) {
    game.make_interstitials_due();
    open(Kitty_Mode, 5);
    Shop_View_Enter_CNT = 1;
    complete();
    press("LC_REPLAY.png");
    EXPECT_EQ(Shop_View_Enter_CNT, 0);
    EXPECT_THAT(game.trace.texts("event"),
                ElementsAre("Shopping_View_Start", "Shopping_View_End", "Shopping_View_Start"));
    EXPECT_EQ(game.trace.count("host", "interstitialAd"), 0);
}

TEST_F(Panel, ALevelThatCompletesUnderAPopupCanStillBeLeft) {
    open(Kitty_Mode, 1);
    for (const auto& [opener, closer] :
         {std::pair{"BT_SETTING_BTN.png", "BT_CLOSE.png"}, {"BT_Previous.png", "BT_NO.png"}}) {
        for (const bool closing : {false, true}) {
            const int number = Selected_Level;
            press(opener);
            level().panel->Level_Complete_Call();
            // The level completes with the popup open. After 0.3 s, half of the passes also close
            // that popup themselves; either way the completion popup must be the one left.
            game.wait(0.3);
            if (closing) press(closer, 0);
            game.wait(1);
            EXPECT_TRUE(PopupOpen);
            EXPECT_TRUE(game.sprite("BT_Setting_Popup.png").box().empty() &&
                        game.sprite("BT_EXIT_POPUP.png").box().empty());
            press("LC_NEXT.png");
            EXPECT_EQ(Selected_Level, number + 1) << opener;
        }
    }
}

TEST_F(Panel, AScreenThatIsBeingLeftOpensNoPopupAndLeavesNoAdvertisement) {
    open(Kitty_Mode, 1);
    press("BT_Previous.png", 0);
    level().panel->Level_Complete_Call();
    Open_Level(2, 1);
    // A change is already under way, so this second request must be refused and level 2 stay the
    // one chosen.
    EXPECT_FALSE(Open_Level(3, 1));
    game.wait(1.1);
    EXPECT_FALSE(PopupOpen);
    EXPECT_EQ(Selected_Level, 2);

    press("BT_SETTING_BTN.png");
    Open_Level(3, 1);
    game.wait(1.1);
    EXPECT_FALSE(box_ad_shows());
}

TEST_F(Panel, AScreenThatIsBeingCoveredOpensNoPopup) {
    open(Mother_Mode, 5);
    press("BT_Previous.png", 0);
    director().push(scene_of<Empty_Level>, fade_up(1));
    game.wait(1.1);
    EXPECT_FALSE(PopupOpen);
}

TEST_F(Panel, AHintIsShownAfterItsDelayAndClearedAtOnce) {
    open(Kitty_Mode, 1);
    const Sprite& hand = game.sprite("Hand_indication.png");
    level().hint_layer->OneWayMove({0, 0}, {100, 0}, 0, 1, 0.5, Endless);
    game.wait(0.9);
    EXPECT_EQ(hand.opacity, 0);
    // The three parts bring the time since the call to 3 s: the hand was hidden at 0.9 s and is
    // now fully shown, halfway between 0 and 100.
    game.wait(0.1 + 1.5 + 0.5);
    EXPECT_EQ(hand.opacity, 255);
    EXPECT_EQ(hand.position, Vec2(50, 0));

    level().hint_layer->Arrow1Indi({200, 200}, 5, 1, 0, Endless, true);
    EXPECT_TRUE(level().hint_layer->Arrow().box().contains({200, 210}));
    level().hint_layer->Hide_All();
    // 6 s outlasts the arrow's 5 s delay, so a delayed showing that Hide_All() had not cancelled
    // would be seen.
    game.wait(6);
    EXPECT_EQ(hand.opacity, 0);
    EXPECT_FALSE(level().hint_layer->Arrow().visible);
}

}  // namespace
}  // namespace harness
