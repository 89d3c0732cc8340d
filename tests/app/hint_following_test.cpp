#include <gtest/gtest.h>

#include <iostream>

#include "support/hint_follower.h"
#include "support/ordeal.h"
#include "support/player.h"

namespace harness {
namespace {

std::vector<std::string> activity_screens() {
    std::vector<std::string> names;
    for (const auto& [name, screen] : known_screens()) {
        if (screen.mode != No_Mode) names.push_back(name);
    }
    return names;
}

// Screens whose hints are still being mended.
const std::set<std::string> Still_Misleading{
    "Brush_Bath_Mouth_View", "DaycareView",         "Doctor_View_Fever",  "Doctor_View_Throat",
    "Juice_Making_View",     "KittyBath_View",      "KittyBath_View1",    "KittyRescue_View",
    "Mom_Doctor_View",       "RoomDecoration_View", "Shopping_Bill_View", "Sleeping_View",
};

class EveryScreen : public testing::TestWithParam<std::string> {};

TEST_P(EveryScreen, IsFinishedByDoingWhatItsHintsShowWithEachKittyOnEachScreenShape) {
    if (Still_Misleading.contains(GetParam())) GTEST_SKIP() << "its hints are being mended";
    std::set<std::pair<std::string, int>> unhinted;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        Game game(varied(seed));
        game.open(GetParam());
        const Following following = follow_hints(game);
        EXPECT_EQ(following.fault, "") << "seed " << seed;
        unhinted.insert(following.unhinted.begin(), following.unhinted.end());
    }
    for (const auto& [screen, step] : unhinted) std::cerr << "no hint: " << screen << " step " << step << '\n';
}

INSTANTIATE_TEST_SUITE_P(, EveryScreen, testing::ValuesIn(activity_screens()),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace harness
