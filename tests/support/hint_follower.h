// A child who does only what the current hint shows: a finger that follows a pointing hand, a tool carried along its
// ghost, a tap where a tap is shown, a rub where a hand sways. Like a player it sees only the screen, where it waits
// for a hint to show, and it reads what that hint asks of the finger from the trace's `hint` line. A hint stands from
// that line until the trace says `hint off`.
#pragma once

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "support/game.h"

namespace harness {

// A step, or a part of one, that the level's player took because no hint stood.
struct Unhinted {
    std::string screen;
    int step = 0;
    // A tool was taken, and no hint showed where it goes.
    bool holding = false;
    bool operator<(const Unhinted& other) const {
        return std::tie(screen, step, holding) < std::tie(other.screen, other.step, other.holding);
    }
};

struct Following {
    // Empty once the screen has finished: its level complete, or the level gone on to another of its screens.
    std::string fault;
    // How many gestures the player made at each.
    std::map<Unhinted, int> unhinted;
};

struct Follow_Options {
    // Lets go halfway along the first drag with a tool at each step, and follows what shows next.
    bool misses = false;
    // Steps whose drag with a tool ends where nothing comes of it, told by their screen to lead on elsewhere.
    std::set<std::pair<std::string, int>> drags_led_elsewhere{};
};

// Follows the hints of the screen that is running now, from those told as it was built, through the screens that it
// pushes and back, until it finishes. A hint followed three times in a row with nothing that a child can change coming
// of it is a fault, and so are: a hint that leads nowhere and goes, a drag with a tool that leads nowhere while the
// hint told along it leads on from elsewhere, a hint that stands and never shows, any other ending of the screen, and
// a screen that has not ended after 20 minutes.
Following follow_hints(Game& game, const Follow_Options& options = {});

// From the point to the nearest point of the segment.
float distance_to(Vec2 point, Vec2 from, Vec2 to);

// Waits for a hint that started at or after that line of the trace, does what it shows once, and lifts the finger.
// The hint's trace text, or nothing if none showed within a few seconds. For a test of one hint.
std::string follow_next_hint(Game& game, std::size_t since = 0);

}  // namespace harness
