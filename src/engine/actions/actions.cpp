/*
 * Builds the actions that choreography is made of, as tweens, instant changes and call-backs. Most
 * tweens are closures that read the node's value on the starting call and mix from it towards the
 * goal on later ones. That starting value lives in the closure, so each copy of an action keeps
 * its own, and each round of a repeat reads it afresh. The easing words only choose the curve that
 * bends progress before it gets there.
 */
#include "engine/actions/actions.h"

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/scene/progress_bar.h"
#include "engine/scene/sprite.h"

namespace engine {
namespace {

// Exact at both ends, which from + (to - from) * progress is not.
float mix(float from, float to, float progress) {
    return std::lerp(from, to, progress);
}

Scale mix(Scale from, Scale to, float progress) {
    return {mix(from.x, to.x, progress), mix(from.y, to.y, progress)};
}

// Mixed as floats, because a curve may overshoot: from 0 to 255 at progress 1.0877 gives about
// 277, which has to pass through to_byte before it is stored.
std::uint8_t mix(std::uint8_t from, std::uint8_t to, float progress) {
    return to_byte(mix(static_cast<float>(from), static_cast<float>(to), progress));
}

Colour mix(Colour from, Colour to, float progress) {
    return {mix(from.r, to.r, progress), mix(from.g, to.g, progress), mix(from.b, to.b, progress)};
}

template <class T>
Action tween_to(double seconds, T Node::*property, T to) {
    return Action::tween(seconds, [=, from = T{}](Node& node, float progress, bool starting) mutable {
        if (starting) {
            from = node.*property;
        } else {
            node.*property = mix(from, to, progress);
        }
    });
}

// Writes the starting value plus a share of the change, so whatever else sets the property
// meanwhile is overwritten. Two of these on one property at once do not add up, unlike two moves.
Action tween_by(double seconds, float Node::*property, double change) {
    return Action::tween(seconds, [=, from = 0.0F](Node& node, float progress, bool starting) mutable {
        if (starting) {
            from = node.*property;
        } else {
            node.*property = from + static_cast<float>(change) * progress;
        }
    });
}

// A move or a jump. Whatever else shifts the node meanwhile shifts the whole path.
struct Journey {
    Vec2 goal;
    // If set, the goal is an offset, added to the position found at the start. A repeated move
    // therefore goes on from where the last round ended.
    bool relative = false;
    double height = 0;
    int jumps = 0;

    // The last field is where this journey left the node; shift sums up what others have moved it
    // since the start.
    Vec2 from{}, to{}, last{}, shift{};

    void operator()(Node& node, float progress, bool starting) {
        if (starting) {
            from = last = node.position;
            to = relative ? from + goal : goal;
            shift = {};
            return;
        }
        // Whatever differs from the last written position was done by others. Take moves by 10 and
        // 20 in the same second: halfway the first writes 5, and the second finds a shift of 5 and
        // writes 15. At the end they write 20 and 30, the sum of both.
        shift += node.position - last;
        // The fraction of the current jump. With 2 jumps, progress 0.75 gives 1.5 and so 0.5, the
        // top of the second. At progress 1 it is 0, so the node lands on its goal.
        const float hop = jumps > 0 ? std::fmod(progress * static_cast<float>(jumps), 1.0F) : 0;
        // The parabola 4h(1 - h) is 0 at both ends of a jump and 1 in the middle, where the full
        // height is added.
        const Vec2 along{mix(from.x, to.x, progress), mix(from.y, to.y, progress) + 4 * height * hop * (1 - hop)};
        node.position = last = along + shift;
    }
};

constexpr float Overshoot = 1.70158F;

// Runs from 0 to 1 but dips below 0 first: at 0.5 it is about -0.088.
float pull_back(float time) {
    return time * time * ((Overshoot + 1) * time - Overshoot);
}

// Four parabolas that meet at 1, the floor that a falling thing hits. The second argument is the
// lowest value of each, so the rebounds shrink from 1/4 to 1/16 and 1/64.
float bounce(float time) {
    const auto arc = [time](float middle, float peak) { return 7.5625F * (time - middle) * (time - middle) + peak; };
    if (time < 1 / 2.75F) return arc(0, 0);
    if (time < 2 / 2.75F) return arc(1.5F / 2.75F, 0.75F);
    if (time < 2.5F / 2.75F) return arc(2.25F / 2.75F, 0.9375F);
    return arc(2.625F / 2.75F, 0.984375F);
}

}  // namespace

// A tween without an effect: it takes up time and leaves the node alone.
Action delay(double seconds) {
    return Action::tween(seconds, {});
}

Action move_to(double seconds, Vec2 target) {
    return Action::tween(seconds, Journey{target});
}

Action move_by(double seconds, Vec2 offset) {
    return Action::tween(seconds, Journey{offset, true});
}

Action jump_to(double seconds, Vec2 target, double height, int jumps) {
    return Action::tween(seconds, Journey{target, false, height, jumps});
}

Action jump_by(double seconds, Vec2 offset, double height, int jumps) {
    return Action::tween(seconds, Journey{offset, true, height, jumps});
}

Action scale_to(double seconds, Scale scale) {
    return tween_to(seconds, &Node::scale, scale);
}

Action rotate_to(double seconds, double degrees) {
    const auto to = static_cast<float>(degrees);
    return Action::tween(seconds, [to, from = 0.0F](Node& node, float progress, bool starting) mutable {
        if (starting) {
            // The remainder lies between -180 and 180, so the start is rewritten as an equal angle
            // at most half a turn from the goal. From 350 to 10 it becomes -10, and the node turns
            // 20 degrees forwards and not 340 back.
            from = to - std::remainder(to - node.rotation, 360.0F);
        } else {
            node.rotation = mix(from, to, progress);
        }
    });
}

Action rotate_by(double seconds, double degrees) {
    return tween_by(seconds, &Node::rotation, degrees);
}

Action tilt_by(double seconds, double degrees) {
    return tween_by(seconds, &Node::tilt, degrees);
}

Action fade_to(double seconds, int opacity) {
    return tween_to(seconds, &Node::opacity, to_byte(static_cast<float>(opacity)));
}

// Starts from the present opacity, so a node that should appear from nothing must be at 0
// beforehand.
Action fade_in(double seconds) {
    return fade_to(seconds, 255);
}

Action fade_out(double seconds) {
    return fade_to(seconds, 0);
}

Action tint_to(double seconds, Colour colour) {
    return tween_to(seconds, &Node::colour, colour);
}

Action progress_to(double seconds, double percent) {
    return Action::tween(seconds, [percent, from = 0.0F](Node& node, float progress, bool starting) mutable {
        auto* bar = dynamic_cast<ProgressBar*>(&node);
        // On any other kind of node this does nothing, but its time still passes.
        if (!bar) return;
        if (starting) {
            from = bar->percent();
        } else {
            bar->set_percent(mix(from, static_cast<float>(percent), progress));
        }
    });
}

Action place(Vec2 position) {
    return Action::change([position](Node& node) { node.position = position; });
}

Action show() {
    return Action::change([](Node& node) { node.visible = true; });
}

Action hide() {
    return Action::change([](Node& node) { node.visible = false; });
}

Action remove_self() {
    return Action::change([](Node& node) { node.remove_from_parent(); });
}

Action change_image(const std::string& path) {
    // The image is looked up when the action is built, not when it plays, so an animation asks for
    // all its frames up front.
    return Action::change([image = assets().image(path)](Node& node) {
        if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->set_image(image);
    });
}

// The wait follows each picture, so the last one also gets its full time before the next beat:
// three frames at 0.1 s take 0.3 s. An empty list gives an action of no length.
Action animate(double seconds_a_frame, const std::vector<std::string>& frames) {
    std::vector<Action> beats;
    for (const std::string& frame : frames) {
        beats.push_back(change_image(frame));
        beats.push_back(delay(seconds_a_frame));
    }
    return Action::in_turn(std::move(beats));
}

Action sound(std::string path) {
    return [file = std::move(path)] { play_sound(file); };
}

// A rate above 1 starts slowly: with 2, half the time gives a quarter of the way. In ease_out the
// same rate gives about 0.71.
Action ease_in(Action action, float rate) {
    return std::move(action).eased([](float time, float power) { return std::pow(time, power); }, rate);
}

Action ease_out(Action action, float rate) {
    return std::move(action).eased([](float time, float power) { return std::pow(time, 1 / power); }, rate);
}

Action back_in(Action action) {
    return std::move(action).eased([](float time, float) { return pull_back(time); });
}

// The pull-back curve turned round in time and value, so it passes the goal and returns: at half
// time it is at about 1.088.
Action back_out(Action action) {
    return std::move(action).eased([](float time, float) { return 1 - pull_back(1 - time); });
}

Action bounce_out(Action action) {
    return std::move(action).eased([](float time, float) { return bounce(time); });
}

}  // namespace engine
