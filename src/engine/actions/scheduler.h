// Plays one frame of all actions and timers: what falls due runs in the order of its due time, ties in the order of
// starting. Whatever is started during a frame waits for the next, but its time runs from the moment that started it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/actions/action.h"

namespace engine {

class Scene;

// The bytes of a pointer to a method.
using TimerKey = std::array<std::uintptr_t, 2>;

// An action or a timer that is under way on a node.
struct Run {
    Action action;
    std::optional<TimerKey> timer;
    std::uint64_t order = 0;
    Ticks played = 0;  // its own time at the start of the frame
    bool started = false;
    bool over = false;  // swept away later: its own call-back may be the one that stops it
};

class Scheduler {
public:
    std::unique_ptr<Run> start(Action action, std::optional<TimerKey> timer);

    // Enlists a scene for the coming `play`.
    void enlist(Scene& scene);
    void play(Ticks frame);

    // The part of the frame that lies after the thing now running; 0 between frames.
    Ticks time_left() const { return time_left_; }
    // The scene whose call-back is running.
    const Scene* acting_scene() const { return acting_; }

private:
    struct Player {
        Run* run;
        Node* node;
        const Scene* scene;
        Ticks due;  // from the start of the frame
    };

    void enlist(Node& node, const Scene& scene);
    void fire(Player& player, Ticks frame);

    std::vector<Player> players_;
    std::vector<Player> falling_due_;
    std::uint64_t started_ = 0;
    Ticks time_left_ = 0;
    const Scene* acting_ = nullptr;
};

}  // namespace engine
