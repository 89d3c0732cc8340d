// From the launch to the main screen, and what the host's answers do to it.
#include <gmock/gmock.h>

#include <climits>

#include "engine/scratch_folder.h"
#include "engine/storage/settings.h"
#include "shell/Quorvane.h"
#include "support/game.h"

namespace harness {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(StartUp, TheScreenIsFittedWithoutStretching) {
    struct Case {
        Size screen;
        Vec2 scale, gap;
    };
    // The figures follow from a design size of 640 x 1136, where the smaller ratio wins. For 1080
    // x 2400 the ratios are 1.6875 and 2.1127: the y scale is 1.6875 / 2.1127 = 0.79875, and the
    // gap is half the spare height, (2400 / 1.6875 - 1136) / 2 = 143.11. On 1536 x 2048 the width
    // is spare instead: (852 - 640) / 2 = 106.
    for (const Case& each : {Case{{640, 1136}, {1, 1}, {0, 0}}, Case{{1080, 2400}, {1, 0.79875}, {0, 143.11}},
                             Case{{1536, 2048}, {0.75117, 1}, {106, 0}}}) {
        Game game({.screen = each.screen});
        game.launch();
        EXPECT_LT(distance({Max_ScaleX, Max_ScaleY}, each.scale), 1e-4);
        EXPECT_LT(distance({Max_Gap_WIDTH, Max_Gap_HEIGHT}, each.gap), 0.01);
    }
}

TEST(StartUp, DefaultsAreWrittenOnTheFirstRunOnly) {
    const ScratchFolder folder;
    const Game::Options options{.settings_file = folder / "settings.json"};
    {
        Game first(options);
        first.launch();
        EXPECT_THAT(first.trace.texts("store"),
                    ElementsAre("GAME_INSTALL true", "SoundOn true", "MusicOn true", "Top_Value 1", "Pant_Value 1",
                                "Shoes_Value 1", "Bag_Value 1"));
        EXPECT_FLOAT_EQ(audio().music_volume(), 0.05F);
        // Changed after the defaults were checked, so the second run must find it stored: music
        // volume 0, and no store lines.
        settings().set_flag("MusicOn", false);
    }
    Game second(options);
    second.launch();
    EXPECT_THAT(second.trace.texts("store"), IsEmpty());
    EXPECT_EQ(audio().music_volume(), 0);
    EXPECT_EQ(audio().effects_volume(), 1);
}

TEST(StartUp, TheMenusSurviveWithoutAnyAssets) {
    Game game({.assets = "/nowhere"});
    game.launch();
    game.mash(15);
    EXPECT_EQ(game.screen_name(), "MainScreen");
    EXPECT_EQ(game.trace.count("missing", "LD_BG.png"), 1);
}

TEST(Loading, ItsPaceDependsOnTheInterstitial) {
    // The sums give 8 s and 62.6 s, so waiting 70 s covers both. Case matters in the answer: yes
    // in small letters takes the slow path.
    for (const auto& [loaded, seconds, event] : {std::tuple{"YES", 3 + 100 * 0.05, "firebaseEvent Below60"},
                                                 std::tuple{"yes", 2 + 101 * 0.6, "firebaseEvent Above60"}}) {
        Game game;
        game.answer("isLoadinterstitialAd", loaded);
        game.launch();
        game.wait(70);
        EXPECT_THAT(game.trace.times("scene", "MainScreen"), ElementsAre(DoubleNear(seconds, 0.02)));
        EXPECT_THAT(game.trace.texts("host", "firebaseEvent"), ElementsAre(event));
        EXPECT_EQ(game.trace.count("host", "AppOpenMethod"), 1);
        EXPECT_THAT(game.trace.texts("missing"), IsEmpty());
    }
}

TEST(Loading, ItWaitsForConsentOnlyWhileOnline) {
    Game game;
    game.answer("CheckConsent", "YES ");
    game.launch();
    game.wait(20);
    // Twenty seconds online leave the bar at 0; once the host says it is offline, 6 s are enough
    // to reach MainScreen.
    EXPECT_EQ(game.all<ProgressBar>().front()->percent(), 0);
    EXPECT_GT(game.trace.count("log", "is connected: 1"), 0);
    game.answer("isConnectedToInternet", "false");
    game.wait(6);
    EXPECT_EQ(game.screen_name(), "MainScreen");
}

TEST(RemoteConfiguration, AnyFaultInTheOrderGivesTheDefaults) {
    std::string many = "2,1";
    for (int i = 3; i < 200; ++i) many += numbered(",%d", i);
    struct Case {
        std::string order, visibility;
        std::vector<int> shown;
    };
    // These orders are accepted. Each flag belongs to the number at the same place, so 2,1 with
    // true,false shows 2; TRUE in capitals does not show a number, and a missing flag hides it.
    // One comma at the end is allowed.
    std::vector<Case> cases{{"2,1", "true,true", {2, 1}},
                            {"2,1", "true,false", {2}},
                            {"1,2", "TRUE,true", {2}},
                            {"2,1,", "true", {2}},
                            {"2,1,3", "", {}},
                            {"1,01", "true,true", {1, 1}},
                            {many, "true" + std::string(200, ','), {2}}};
    // Each of these falls back to 1, 2, and the false,false shows that the defaults do not heed
    // the visibility.
    for (const char* faulty : {"1,1", "1,3", "0,2", "2, 1", "2,1a", "", "2", "2,,1", "2,1,,", "2,_", "2,1\u201D"}) {
        cases.push_back({faulty, "false,false", {1, 2}});
    }
    for (const Case& each : cases) {
        Game game;
        game.answer("Show_Level_call:0", each.order);
        game.answer("Show_Level_call:2", each.visibility);
        game.open("MainScreen");
        EXPECT_EQ(std::vector(&Show_Lvl_Thumb[1], &Show_Lvl_Thumb[1 + Total_Show_Lvl]), each.shown) << each.order;
    }
}

TEST(RemoteConfiguration, ADelayIsItsLongestLeadingNumberOrStaysAsItWas) {
    // In 5e and 5e+ the exponent has no digits, so only 5 is read. 1e99 and 1e-99 would fit a
    // double but are refused, as are inf and nan, and the old value stays.
    for (const auto& [text, seconds] : {std::pair{" 12.5s", 12.5},
                                        {"5e", 5},
                                        {"60E", 60},
                                        {"5e+", 5},
                                        {"+5", 5},
                                        {"-5", -5},
                                        {"", 7},
                                        {"soon", 7},
                                        {"inf", 7},
                                        {"nan", 7},
                                        {"1e99", 7},
                                        {"1e-99", 7}}) {
        Game game;
        Full_AD_Delay = 7;
        game.answer("Show_Level_call:3", text);
        game.open("MainScreen");
        EXPECT_EQ(Full_AD_Delay, seconds) << text;
    }
}

TEST(Bridge, TheBannerHeightIsItsLeadingNumber) {
    Game game;
    game.launch();
    // Leading blanks are skipped and the unit is ignored; no digits give 0, and a number too large
    // for an int stops at INT_MAX.
    for (const auto& [text, height] : {std::pair{" 50px", 50}, {"px", 0}, {"", 0}, {"99999999999", INT_MAX}}) {
        game.answer("bannerHeight", text);
        EXPECT_EQ(Quorvane::getBannerHeight(), height) << text;
    }
}

TEST(Bridge, TheIconAdvertisementIsPlacedInPixelsFromTheTopLeft) {
    Game game({.screen = Tall_Phone});
    game.answer("isIconLoaded", "YES");
    game.answer("bannerHeight", "21");
    game.open("MainScreen");
    game.wait(3);
    game.tap({320, 200});
    // The tap must be followed by a second call with its last two numbers at 0.
    EXPECT_THAT(game.trace.texts("host", "showIconAd"),
                ElementsAre("showIconAd 725 793 168 200", "showIconAd 0 2400 0 0"));
}

TEST(Bridge, TheTopBannerShowsOnlyInTheFirstSevenLevelsOnceItIsDue) {
    Game game;
    game.answer("Show_Level_call:4", "1");
    game.open("MainScreen");
    // Each row is a level, a wait before it and the expected count. The waits add up in one Game,
    // so level 1 gets no banner at first and one 2 s later, and level 7 needs no further wait.
    for (const auto& [level, wait, shown] : {std::tuple{1, 0, 0}, {1, 2, 1}, {7, 0, 1}, {8, 0, 0}, {On_A_Menu, 0, 0}}) {
        game.wait(wait);
        game.trace.clear();
        Selected_Level = level;
        BridgeClass::Show_Top_Banner_Ad();
        EXPECT_EQ(game.trace.count("host", "bannerAdTop"), shown) << level;
    }
}

}  // namespace
}  // namespace harness
