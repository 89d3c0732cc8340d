// How a node hears touches and keys. Listeners are asked from front to back; fill in only what is wanted.
#pragma once

#include <functional>
#include <span>

#include "engine/geometry.h"

namespace engine {

inline constexpr int BackKey = 6;

struct Touch {
    int finger = 0;
    Vec2 location;  // in the world: the design space stretched over the frame
};

struct Listener {
    bool enabled = true;

    // One by one: a listener that claims a touch as it begins hears the rest of it.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    // A claimed touch is over, but its end will not be delivered.
    std::function<void(const Touch&)> forgotten;
    // Whether a claimed touch is kept from the listeners behind.
    bool swallows = false;

    // All at once: hears every touch that reaches it, and a frame's moves together.
    std::function<void(std::span<const Touch>)> touches_began;
    std::function<void(std::span<const Touch>)> touches_moved;
    std::function<void(std::span<const Touch>)> touches_ended;

    std::function<void(int code)> key_released;
};

}  // namespace engine
