// The fixture of a level's own tests: a game that can be played up to the step in question.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "shell/activity/Hints.h"
#include "shell/activity/Progress_Panel.h"
#include "support/game.h"

namespace harness {

class LevelTest : public testing::Test {
protected:
    // `settling` is the time that a step's things take to come to rest, and its hint to show.
    LevelTest(std::string screen, double settling, const Game::Options& options = {})
        : game(options), screen_(std::move(screen)), settling_(settling) {}

    // The trace starts there too.
    void start_at(const std::string& screen, int step) {
        game.open(screen);
        ASSERT_TRUE(game.play_to_step(step));
        game.wait(settling_);
        game.trace.clear();
    }
    void start_at(int step) { start_at(screen_, step); }

    const Pointer_Hint& pointer() const { return game.first<Pointer_Hint>(); }
    // The start and end of the next ghost told, if one is within a few seconds.
    std::optional<std::pair<Vec2, Vec2>> next_ghost() {
        const std::size_t since = game.trace.lines().size();
        std::optional<std::pair<Vec2, Vec2>> ghost;
        game.wait_until(
            [&] {
                for (std::size_t i = since; i < game.trace.lines().size() && !ghost; ++i) {
                    const Trace::Line& line = game.trace.lines()[i];
                    std::istringstream words(line.text);
                    std::string kind;
                    if (line.kind != "hint" || !(words >> kind) || kind != "drag") continue;
                    std::vector<Vec2> path;
                    for (Vec2 point; words >> point.x >> point.y;) path.push_back(point);
                    if (path.size() >= 2) ghost = {path.front(), path.back()};
                }
                return ghost.has_value();
            },
            5);
        return ghost;
    }
    const Progress_Panel& progress() const { return game.first<Progress_Panel>(); }
    float percent() const { return progress().Percent(); }

    Game game;

private:
    std::string screen_;
    double settling_;
};

}  // namespace harness
