// The picture of the tool under the finger. A tool's particles are its children, so that they travel with it.
#pragma once

#include "shell/activity/Activity.h"

namespace game {

struct Grip {
    Vec2 anchor{0.5, 0};
    double scale = Item_Scale;
};

class Held_Tool : public Sprite {
public:
    // Upright and opaque, whatever the last tool left.
    void Take(const std::string& image, Vec2 at, const Grip& grip = {});
    // Flies to the thumb, wherever in the tree that is, and hides as the thumb shows again.
    void Send_Home(Node& thumb, double seconds, Action then = delay(0));
    void Stop_Particles();
};

}  // namespace game
