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

class EveryScreen : public testing::TestWithParam<std::string> {};

TEST_P(EveryScreen, IsFinishedByDoingWhatItsHintsShowWithEachKittyOnEachScreenShape) {
    std::set<Unhinted> unhinted;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        Game game(varied(seed));
        game.open(GetParam());
        const Following following = follow_hints(game);
        EXPECT_EQ(following.fault, "") << "seed " << seed;
        unhinted.insert(following.unhinted.begin(), following.unhinted.end());
    }
    for (const auto& [screen, step, holding] : unhinted) {
        std::cerr << "no hint: " << screen << " step " << step << (holding ? ", for a tool once taken" : "") << '\n';
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryScreen, testing::ValuesIn(activity_screens()),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace harness
