// A child who does only what the current hint shows: a finger that follows a pointing hand, a tool carried along its
// ghost, a tap where a tap is shown, a rub where a hand sways. Like a player it sees only the screen, where it waits
// for a hint to show, and it reads what that hint asks of the finger from the trace's `hint` line.
#pragma once

#include <set>
#include <string>
#include <tuple>

#include "support/game.h"

namespace harness {

struct Unhinted {
    std::string screen;
    int step = 0;
    // No hint showed for a while, or a tool was taken and nothing showed where it goes.
    bool holding = false;
    bool operator<(const Unhinted& other) const {
        return std::tie(screen, step, holding) < std::tie(other.screen, other.step, other.holding);
    }
};

struct Following {
    // Empty once the screen has ended: replaced by the next, popped, or its level complete.
    std::string fault;
    // The steps, or the parts of them, that showed no hint, which the level's player took.
    std::set<Unhinted> unhinted;
};

// Follows the hints of the screen that is running now until it ends. A hint followed three times in a row with
// nothing coming of it is a fault, and so is a screen that has not ended after 20 minutes.
Following follow_hints(Game& game);

// Waits for a hint that started at or after that line of the trace, does what it shows once, and lifts the finger.
// The hint's trace text, or nothing if none showed within a few seconds. For a test of one hint.
std::string follow_next_hint(Game& game, std::size_t since = 0);

}  // namespace harness
