// Collects touches and keys, and delivers them to the front scene's listeners at the start of a frame.
#pragma once

#include <vector>

#include "engine/input/listener.h"

namespace engine {

class Node;

enum class Phase { Began, Moved, Ended, Cancelled };

class Input {
public:
    // While input is off, and during any transition, events are dropped. The end of a transition switches it on.
    void set_enabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }

    // From the back end. `pixel` is in the frame, from its top left.
    void touch(Phase phase, int finger, Vec2 pixel);
    void release_key(int code);

    // For the engine.
    void deliver();
    // Whatever arrives until the next delivery is dropped, and the fingers that are down are forgotten.
    void interrupt() { interrupted_ = true; }
    void forget_fingers();
    void forget(const Listener& listener);

private:
    struct Event {
        Phase phase{};
        Touch touch{};
        bool is_key = false;
        int code = 0;
    };
    // A listener that hears the rest of a touch. Null once it is gone.
    struct Claim {
        Listener* listener;
        Touch touch;
    };

    bool open() const;
    void gather();
    void gather(Node& node);
    void begin(const Touch& touch);
    void move(std::span<const Event> moves);
    void end(const Touch& touch, bool cancelled);
    void key(int code);

    bool enabled_ = true;
    bool interrupted_ = false;
    std::vector<Event> waiting_;
    std::vector<Claim> claims_;
    std::vector<Listener*> front_to_back_;
    std::vector<Touch> moved_together_;
};

Input& input();

}  // namespace engine
