// Game::mash: quick taps, double taps, drags and holds with up to three fingers, and now and then the back key.
#include <random>

#include "support/game.h"

namespace harness {

// Each finger goes through press, rest and press again by itself, timed in calls of act(), so
// act() belongs once before each frame. All chance comes from dice_, so the same seed and the same
// scene give the same gestures.
class Game::Toddler {
public:
    Toddler(Game& game, std::uint32_t seed) : game_(game), dice_(seed) {}

    void act() {
        for (int finger = 0; finger < static_cast<int>(hands_.size()); ++finger) act(finger, hands_.at(finger));
        if (one_in(400)) input().release_key(BackKey);
    }

private:
    struct Hand {
        bool down = false;
        int frames_left = 0;  // of the press, or of the rest after it
        bool again = false;   // a double tap
        Vec2 at, step;
    };

    int between(int lowest, int highest) { return std::uniform_int_distribution(lowest, highest)(dice_); }
    bool one_in(int n) { return between(1, n) == 1; }

    Vec2 anywhere_in(const Rect& area) {
        std::uniform_real_distribution<float> share(0, 1);
        const float across = share(dice_);
        return {area.x + area.width * across, area.y + area.height * share(dice_)};
    }

    // Climbs to the root, since a hidden parent hides its children too.
    static bool shown(const Node& node) { return node.visible && (!node.parent() || shown(*node.parent())); }

    // Half the time, at something that can be seen.
    Vec2 aim() {
        std::vector<Rect> things;
        if (one_in(2)) {
            game_.each_node([&](const Node& node) {
                if (node.extent().empty() || !shown(node) || node.opacity == 0) return;
                const Vec2 middle = game_.centre_of(node);
                if (game_.visible_area().contains(middle)) things.push_back(Rect::around(middle, {20, 20}));
            });
        }
        // Also catches an empty list, for which the range below would run from 0 to -1.
        if (things.empty()) return anywhere_in(game_.visible_area());
        return anywhere_in(things.at(between(0, static_cast<int>(things.size()) - 1)));
    }

    void press(int finger, Hand& hand) {
        if (!hand.again) hand.at = aim();
        // Of ten throws, 0 to 3 are a tap, 4 the first of a double tap, 5 a hold and 6 to 9 a
        // drag. The second tap counts as 0, which clears `again` and ends the pair.
        const int gesture = hand.again ? 0 : between(0, 9);
        const bool drags = gesture >= 6;
        const bool holds = gesture == 5;
        hand.down = true;
        hand.again = gesture == 4;
        hand.frames_left = drags || holds ? between(8, 70) : between(1, 5);
        // With 8 frames there are 7 moves before the end, so a drag stops one step short of its
        // aim.
        hand.step = drags ? (aim() - hand.at) * (1.0 / hand.frames_left) : Vec2{};
        game_.send(Phase::Began, finger, hand.at);
    }

    void act(int finger, Hand& hand) {
        // A new hand starts at 0 and is not down, so it presses at the first call.
        if (--hand.frames_left > 0) {
            if (hand.down && hand.step != Vec2{}) game_.send(Phase::Moved, finger, hand.at += hand.step);
        } else if (hand.down) {
            game_.send(Phase::Ended, finger, hand.at);
            hand.down = false;
            // Rests last up to 12, 82 and 152 frames for fingers 0, 1 and 2, so the first finger
            // is the busiest.
            hand.frames_left = hand.again ? between(1, 6) : between(1, 12 + 70 * finger);
        } else {
            press(finger, hand);
        }
    }

    Game& game_;
    std::mt19937 dice_;
    std::array<Hand, 3> hands_;
};

void Game::mash(double seconds) {
    lift_all();
    // The frame count gives a later call in the same game other gestures, while a rerun repeats
    // them.
    Toddler toddler(*this, options_.seed * 7919 + static_cast<std::uint32_t>(frames_));
    for (const double end = trace.now + seconds; trace.now < end;) {
        toddler.act();
        frame();
    }
    // Time may run out in the middle of a press, and the toddler that would end it is gone after
    // this.
    lift_all();
}

}  // namespace harness
