// The fixture of a level's own tests: a game that can be played up to the step in question.
#pragma once

#include <gmock/gmock.h>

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
    const Progress_Panel& progress() const { return game.first<Progress_Panel>(); }
    float percent() const { return progress().Percent(); }

    Game game;

private:
    std::string screen_;
    double settling_;
};

}  // namespace harness
