// One run through everything, by touches only: from the launch through the menus, and all 15 levels by Next.
#include <gmock/gmock.h>

#include <set>

#include "support/game.h"

namespace harness {
namespace {

// An entry of the expected event log: starts copies of the name with "_Start", then a single
// "_End". With 3, Doctor_View_Throat yields three starts in a row before its end.
struct Level {
    std::string reported_as;
    int starts = 1;
};

// Order matters: play_mode meets the levels in this order, and the log is compared entry by entry.
// The nine here and the six below make the fifteen.
const std::vector<Level> Kitty_Levels{{"KittyWakeup_View1"}, {"Brush_Bath_Mouth_View"}, {"KittyBath_View"},
                                      {"Dressup_View"},      {"Shopping_View", 2},      {"RoomDecoration_View"},
                                      {"KittyRescue_View"},  {"Doctor_View_Throat", 3}, {"Sleeping_View"}};
const std::vector<Level> Mother_Levels{{"Mom_Doctor_View"},  {"Home_Making"},     {"Teeth_Cleaning_View"},
                                       {"Mom_Dressup_View"}, {"Mom_Eating_View"}, {"DaycareView"}};

class WholeGame : public testing::Test {
protected:
    void press(const std::string& image) {
        game.tap(game.sprite(image));
        game.wait(5);
    }

    // From its first level, which is open, round to the first again.
    void play_mode(const std::vector<Level>& levels) {
        // Each round begins with the level already on screen and ends with the tap on Next, so no
        // level is picked from a menu here.
        for (const Level& level : levels) {
            ASSERT_TRUE(game.play()) << level.reported_as;
            events.insert(events.end(), level.starts, level.reported_as + "_Start");
            events.push_back(level.reported_as + "_End");
            // The increment comes before the integer division: levels 1 to 4 expect 0 popups, the
            // fifth 1, the fifteenth 3. The count runs on from one mode into the other.
            EXPECT_EQ(game.trace.count("host", "Review_Popup"), ++completed / 5);

            const int interstitials = game.trace.count("host", "interstitialAd");
            // Read before the tap, so the expectation rests on the state that the tap meets.
            const bool due = IS_FULL_AD;
            game.tap(game.sprite("LC_NEXT.png"));
            EXPECT_EQ(game.trace.count("host", "interstitialAd"), interstitials + (due ? 1 : 0));
            // A due interstitial holds the scene change back; without one, the change is under way
            // straight after the tap.
            EXPECT_EQ(director().changing(), !due);
            ++(due ? with_interstitial : with_fade);
        }
        EXPECT_EQ(Selected_Level, 1);
        // Next on the last level opens the first again, which logs a start that has no end.
        events.push_back(levels.front().reported_as + "_Start");
        game.wait(3);
    }

    Game game{{.screen = Tall_Phone}};
    std::vector<std::string> events;
    int completed = 0;
    int with_interstitial = 0;
    int with_fade = 0;
};

TEST_F(WholeGame, IsPlayedFromTheLaunchThroughAllFifteenLevels) {
    game.answer("Show_Level_call:3", "60");
    game.answer("Show_Level_call:4", "30");
    game.launch();
    game.wait(12);
    for (const char* image : {"MS_Play.png", "MLS_Thumb_1.png", "SS_Charecte_3.png", "LS_Thumb_3_1.png"}) press(image);
    // An ASSERT inside play_mode leaves only that function, so this wrapper is what stops the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(play_mode(Kitty_Levels));

    for (const char* image :
         {"BT_Previous.png", "BT_YES.png", "BT_Previous.png", "Level_Redirect_2.png", "LS_Level_Thumb_1.png"}) {
        press(image);
    }
    ASSERT_NO_FATAL_FAILURE(play_mode(Mother_Levels));

    EXPECT_EQ(game.trace.texts("event"), events);
    EXPECT_THAT(game.trace.texts("missing"), testing::IsEmpty());
    // Guards the check in play_mode: a run where an interstitial was due each time, or not once,
    // would leave one of its two outcomes untried.
    EXPECT_GT(with_interstitial, 0);
    EXPECT_GT(with_fade, 0);
    const std::vector<std::string> scenes = game.trace.texts("scene");
    EXPECT_EQ(std::set(scenes.begin(), scenes.end()).size(), 24 + 6);
}

}  // namespace
}  // namespace harness
