// The words that choreography is written in. A duration in seconds always comes first.
//
//     thumb->run(delay(0.2), back_out(move_by(1, {0, 500})), [this] { Tool_Indication(); });
#pragma once

#include <string>
#include <vector>

#include "engine/actions/action.h"
#include "engine/geometry.h"

namespace engine {

Action delay(double seconds);

// Moves and jumps add up: with each other, and with a position that is set meanwhile.
Action move_to(double seconds, Vec2 target);
Action move_by(double seconds, Vec2 offset);
Action jump_to(double seconds, Vec2 target, double height, int jumps = 1);
Action jump_by(double seconds, Vec2 offset, double height, int jumps = 1);
Action scale_to(double seconds, Scale scale);
// The short way round.
Action rotate_to(double seconds, double degrees);
Action rotate_by(double seconds, double degrees);
Action tilt_by(double seconds, double degrees);
Action fade_to(double seconds, int opacity);
Action fade_in(double seconds);
Action fade_out(double seconds);
Action tint_to(double seconds, Colour colour);
// For a ProgressBar.
Action progress_to(double seconds, double percent);

Action place(Vec2 position);
Action show();
Action hide();
Action remove_self();
// For a Sprite. A frame animation keeps its last frame.
Action change_image(const std::string& path);
Action animate(double seconds_a_frame, const std::vector<std::string>& frames);
// Plays an effect once. It is a call-back, so a screen that is being left stays quiet.
Action sound(std::string path);

Action ease_in(Action action, float rate);
Action ease_out(Action action, float rate);
Action back_in(Action action);
Action back_out(Action action);
Action bounce_out(Action action);

template <class... Beats>
std::vector<Action> action_list(Beats&&... beats) {
    std::vector<Action> list;
    list.reserve(sizeof...(beats));
    (list.emplace_back(std::forward<Beats>(beats)), ...);
    return list;
}

template <class... Beats>
Action sequence(Beats&&... beats) {
    return Action::in_turn(action_list(std::forward<Beats>(beats)...));
}

template <class... Parts>
Action together(Parts&&... parts) {
    return Action::at_once(action_list(std::forward<Parts>(parts)...));
}

// `times` may be Endless.
template <class... Beats>
Action repeat(int times, Beats&&... beats) {
    return Action::repeated(times, sequence(std::forward<Beats>(beats)...));
}

template <class... Beats>
Action forever(Beats&&... beats) {
    return repeat(Endless, std::forward<Beats>(beats)...);
}

}  // namespace engine
