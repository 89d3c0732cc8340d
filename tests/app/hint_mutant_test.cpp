// A hint mutant changes what the game shows only between the engine's steps, so that the screen's own logic sees its
// hints as they are, and acts only on the hints of its step.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "shell/Hint_Gesture.h"
#include "shell/activity/Activity.h"
#include "support/game.h"

namespace harness {
namespace {

// A hand that taps at one place, told as the screen is built, at the first step; or a still mark there, which nothing
// runs on, that tells it itself.
class Tapping_Hand : public Activity {
public:
    static constexpr Vec2 Place{200, 500};
    static inline bool still_mark = false;

    Tapping_Hand() : Activity({.direction = Left_Row, .hint_z = 3}) {
        if (!still_mark) {
            hint_layer->TapEffect(Place, 0, 1, Endless, 0);
            return;
        }
        Sprite& mark = add_sprite("Hand_indication.png", {.at = Place});
        Tell_Hint(*this, mark, Hint_Gesture::Kind::Tap, {Place});
    }
};

// The hint's lines, and the hand as the test sees it, 3 s into the screen.
struct Seen {
    std::vector<std::string> lines;
    bool shown = false;
    Vec2 hand;
};

Seen with_mutant(const std::string& spec, bool still_mark = false) {
    Tapping_Hand::still_mark = still_mark;
    ::setenv("TARNAVELLE_HINT_MUTANT", spec.c_str(), 1);
    Game game;
    ::unsetenv("TARNAVELLE_HINT_MUTANT");
    game.open("MainScreen");
    director().replace(scene_of<Tapping_Hand>);
    game.wait(3);
    const Sprite& hand = *game.sprites("Hand_indication.png").at(0);
    return {game.trace.texts("hint"), hand.visible, game.centre_of(hand)};
}

TEST(HintMutants, HideAPictureOnlyBetweenTheEngineSteps) {
    const Seen hidden = with_mutant("hidden Tapping_Hand -1 tap hand", true);
    EXPECT_FALSE(hidden.shown);
    // The hint's watch, which runs in the engine's step, saw it shown: hidden there, with nothing running on it, it
    // would have gone.
    EXPECT_EQ(hidden.lines, std::vector<std::string>{"tap 200 500"});
}

TEST(HintMutants, MoveTheLineAndThePictureTogetherAtTheirStepOnly) {
    const Seen moved = with_mutant("both-far Tapping_Hand -1 tap hand");
    const Seen other_step = with_mutant("both-far Tapping_Hand 0 tap hand");
    const Seen other_sort = with_mutant("both-far Tapping_Hand -1 tap,drag,rub pointer,ghost");
    // 160 points towards the middle of the screen.
    EXPECT_EQ(moved.lines, std::vector<std::string>{"tap 328 596"});
    EXPECT_NEAR(moved.hand.x - other_step.hand.x, 128, 0.5);
    EXPECT_NEAR(moved.hand.y - other_step.hand.y, 96, 0.5);
    for (const Seen& unchanged : {other_step, other_sort}) {
        EXPECT_EQ(unchanged.lines, std::vector<std::string>{"tap 200 500"});
        EXPECT_TRUE(unchanged.shown);
    }
    EXPECT_EQ(other_sort.hand.x, other_step.hand.x);
}

// `replay` clears the trace after each command; a hint told first thereafter is still the mutant's.
TEST(HintMutants, ActOnAHintToldFirstAfterTheTraceIsCleared) {
    Tapping_Hand::still_mark = false;
    ::setenv("TARNAVELLE_HINT_MUTANT", "both-far Tapping_Hand -1 tap hand", 1);
    Game game;
    ::unsetenv("TARNAVELLE_HINT_MUTANT");
    game.open("MainScreen");
    game.wait(1);
    game.trace.clear();
    director().replace(scene_of<Tapping_Hand>);
    game.wait(3);
    EXPECT_EQ(game.trace.texts("hint"), std::vector<std::string>{"tap 328 596"});
}

}  // namespace
}  // namespace harness
