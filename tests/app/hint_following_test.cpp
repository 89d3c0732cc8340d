#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "shell/activity/Held_Tool.h"
#include "shell/activity/Hints.h"
#include "support/hint_follower.h"
#include "support/ordeal.h"
#include "support/player.h"

namespace harness {
namespace {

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

// A ghost's `hint` line is the finger's path: taken where the ghost starts and carried to the line's end, the tool
// covers the ghost where its glide ends.
struct Ghost_Step {
    const char* screen;
    int step;  // the first with a ghost
};

class Ghosts : public testing::TestWithParam<Ghost_Step> {};

TEST_P(Ghosts, TellTheFingersPathThatCarriesTheToolOverThem) {
    for (const Size screen : Screen_Shapes) {
        Game game({.screen = screen});
        game.open(GetParam().screen);
        ASSERT_TRUE(game.play_to_step(GetParam().step));
        const auto ghost_shown = [&] {
            const auto ghosts = game.all<Ghost_Hint>();
            return !ghosts.empty() && ghosts.front()->opacity == 170 && !game.trace.texts("hint", "drag").empty();
        };
        ASSERT_TRUE(game.wait_until(ghost_shown, 20));
        const Ghost_Hint& ghost = game.first<Ghost_Hint>();
        ASSERT_TRUE(game.wait_until([&] { return ghost.opacity < 170; }));  // fading at the end of its glide
        const Vec2 end = game.centre_of(ghost);
        std::istringstream path(game.trace.texts("hint", "drag").back().substr(5));
        std::vector<Vec2> points;
        for (float x = 0, y = 0; path >> x >> y;) points.push_back({x, y});

        game.down(points.front());
        ASSERT_TRUE(game.holding()) << game.trace.texts("hint").back();
        game.slide(points.back());
        const Vec2 carried = game.centre_of(game.first<Held_Tool>());
        // The line is in whole points, and a towel rocks in the hand.
        EXPECT_NEAR(carried.x, end.x, 4) << screen.width;
        EXPECT_NEAR(carried.y, end.y, 4) << screen.width;
    }
}

INSTANTIATE_TEST_SUITE_P(, Ghosts,
                         testing::Values(Ghost_Step{"Brush_Bath_Mouth_View", 0}, Ghost_Step{"KittyBath_View", 0},
                                         Ghost_Step{"KittyBath_View1", 0}, Ghost_Step{"KittyRescue_View", 3},
                                         Ghost_Step{"KittyWakeup_View1", 0}),
                         [](const auto& test) { return test.param.screen; });

INSTANTIATE_TEST_SUITE_P(, EveryScreen, testing::ValuesIn(activity_screens()),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace harness
