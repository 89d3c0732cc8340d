// A child who does only what the current hint shows. Like a player it sees only the screen, where it waits for a hint
// to show, and it reads what that hint asks of the finger from the trace's `hint` line. A hint stands from that line
// until the trace says `hint off`. The loop, in the order that it applies its rules:
//
// 1. It waits for a hint that stands and shows. A screen's first may take a while. On some runs the child is quick: it
//    tries each new hint on the frame on which it first shows, touches on or not. What the hint shows must then be
//    there to be taken within half a second: if that try comes to nothing, a try begun half a second after the hint
//    showed, in a copy of the game left untouched since, must come to something, unless the step shows its hint in a
//    pause on purpose. Its try in vain within that half second does not count.
// 2. Once one shows after a try, or none stands, it judges the tries since the last that came to something, against
//    a twin of the game left untouched since then: only what differs is what the child's gesture did. A hint followed
//    three times in a row with nothing coming of it is a fault. The twin is a process forked as the first of those
//    tries begins, which knows nodes by their serials, ends with the process that made it, and must answer within a
//    minute: one that does not, or ends, is a fault too.
// 3. Only while no hint stands does the level's player make a gesture, and only once what the child followed came to
//    something: a hint that led to nothing and went is a fault. So is one that stands and does not show. Where the
//    player's gesture takes what no hint showed, the child takes over as soon as it is taken, unless it misses there
//    or has held one there in vain, and goes on from there as from a try of its own.
// 4. A try does what the hint's line shows: a tap, a drag along its path, a rub along its whole round, again and again
//    while the hint stands. A new hint that shows while the finger is down takes over from where the finger is. On
//    some runs each point of a try lands anywhere within a fingertip's spread of the point shown, the same for that
//    point of that hint all run, and never off the screen. On some runs the child watches the hint's picture move
//    first, and rubs as fast as the hand moves as drawn, or drags as fast as its glide.
// 5. With a tool in hand, the finger carries it to the drag's end before a hint told meanwhile takes over, and there
//    the newer hint must lead on from where it ended, or the drag must come to something by itself. On some runs the
//    child turns to the newest hint at once instead, and that hint is judged by itself.
// 6. On some runs the child misses once at each step where it carries something, letting go halfway along a hinted
//    drag, or as soon as it has taken what no hint showed, and follows what shows next.
// 7. A tool just taken, with no hint yet for where it goes, is held still for one, the first time at each step for up
//    to a minute before the finger lets go: one that shows only after longer than a step's hint may take is a fault.
// 8. It follows the screens that the screen pushes, and back, and the run must end as the screen finishes: the
//    level-complete popup, the level's next screen, or for a pushed screen the one that pushed it, within 20 minutes.
//
// What counts as progress: the screen, its step, whether a tool is held, a tag; what a node at rest shows (shown or
// hidden, opacity, picture, scale, whether it is on the screen; a node hidden before and after is unchanged, wherever
// it is); what a skeleton wears and a bar's fill; and a moving thing that stopped and hid. Never the hint's own
// pictures (each that has told a hint and not ended as something else, known by the watch that `Tell_Hint` left on
// it), the tool in the hand, the tags that taking it set, or the places of what began to move as it was taken; a tap
// may come to something by taking a tool, a drag or a rub must come to more. A node that the twin saw change by itself
// in the moments before it was asked, where the game differs from it, goes as chance goes and is left out from then
// on. One function, `progress`, judges all of this, wherever it is asked.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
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
    // The picture of the tool that the player's gesture took, if it took one.
    std::string took{};
    bool operator<(const Unhinted& other) const {
        return std::tie(screen, step, holding, took) < std::tie(other.screen, other.step, other.holding, other.took);
    }
};

struct Following {
    // Empty once the screen has finished: its level complete, or the level gone on to another of its screens.
    std::string fault;
    // How many gestures the player made at each.
    std::map<Unhinted, int> unhinted;
    // The steps, of those shown in a pause on purpose, where a quick try came to nothing for a while.
    std::set<std::pair<std::string, int>> paused;
};

struct Follow_Options {
    // Lets go halfway along the first drag with a tool at each step, and follows what shows next.
    bool misses = false;
    // Turns to a hint told along a drag with a tool at once, instead of carrying the tool to the drag's end first.
    bool turns_at_once = false;
    // Lands each point of a try anywhere within this many points of the point that the hint shows, each the same for
    // that hint all the run, as drawn from the seed: a fingertip's spread.
    float spread = 0;
    // The game's seed: the finger's spread is drawn from it, and a fault of the twin names it.
    std::optional<std::uint32_t> seed{};
    // Tries each new hint on the frame on which it first shows, touches on or not.
    bool quick = false;
    // Rubs and drags at the speed at which the hint's picture moves.
    bool hands_pace = false;
    // Steps whose drag with a tool ends where nothing comes of it, told by their screen to lead on elsewhere.
    std::set<std::pair<std::string, int>> drags_led_elsewhere{};
    // Steps whose screen shows a hint during a pause on purpose, where a quick try may come to nothing.
    std::set<std::pair<std::string, int>> shown_in_a_pause{};
    // How long, in real time, the twin that judges the tries may take to answer before that is a fault.
    double twin_answers_within = 60;
};

// Follows the hints of the screen that is running now, from those told as it was built, through the screens that it
// pushes and back, until it finishes, by the rules above. The first fault, or none.
Following follow_hints(Game& game, const Follow_Options& options = {});

// From the point to the nearest point of the segment.
float distance_to(Vec2 point, Vec2 from, Vec2 to);

// Waits for a hint that started at or after that line of the trace, does what it shows once, and lifts the finger.
// The hint's trace text, or nothing if none showed within a few seconds. For a test of one hint, which does not judge
// it: a hint told along a drag takes over at once. A twin that gives out throws.
std::string follow_next_hint(Game& game, std::size_t since = 0);

}  // namespace harness
