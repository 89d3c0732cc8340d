// A picture that springs open over the dimmed scene.
#pragma once

#include "shell/Prelude.h"

namespace game {

struct Close_Up {
    Sprite* dimmer = nullptr;
    Sprite* picture = nullptr;  // at scale 0 while closed; the things to touch are its children

    // `dimming` is what the dimmer runs meanwhile; it usually ends by telling the screen. False, and nothing happens,
    // while the picture is still moving.
    bool Open(double full_scale, Action dimming) const {
        return Move(back_out(scale_to(0.5, full_scale)), std::move(dimming));
    }
    bool Close(Action brightening) const { return Move(back_in(scale_to(0.5, 0)), std::move(brightening)); }

private:
    bool Move(Action spring, Action light) const {
        if (picture->busy()) return false;
        picture->run(std::move(spring));
        dimmer->stop_actions();
        dimmer->run(std::move(light));
        return true;
    }
};

}  // namespace game
