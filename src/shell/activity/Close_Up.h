// A picture that springs open over the dimmed scene.
#pragma once

#include "shell/Prelude.h"

namespace game {

// Kitty mode's, which is clear until it is dimmed.
inline Sprite& Add_Dimmer(Node& screen) {
    return screen.add_sprite(kitty_asset("Black_Screen.png"), {.at = Screen_Centre, .scale = 5, .opacity = 0});
}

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
