// The one bedroom that the kitty wakes up in and goes to bed in. A screen adds its pieces from back to front, with its
// own things, such as the sleeper, in between.
#pragma once

#include "kitty_care/daily_life/Daily_Life_State.h"
#include "shell/activity/Activity.h"

namespace game {

class Bedroom : public Activity {
protected:
    // The frames of a blanket, from turned down to pulled up to the chin.
    static constexpr int Turned_Down = 1;
    static constexpr int Pulled_Up = 4;

    explicit Bedroom(const Setup& setup) : Activity(setup) {}

    // The walls, the floor and the window, with its curtain closed.
    void Add_Room(int curtain_design);
    void Add_Lamp(const char* image, const Props& props);
    void Add_Bed_Back();
    // What lies over the sleeper, and then the table.
    void Add_Furniture(int bed_design, int blanket_design, int blanket_frame);
    void Add_Mat();

    // What the wake-up offers, and what the later screens change in the chosen designs.
    static void Preload_Designs();
    static void Preload_Blanket_And_Curtain();

    // Shows that bed, with the blanket on it.
    void Make_Bed(int design);
    void Lay_Blanket(int bed_design);
    // In the design that has been chosen.
    void Draw_Curtain(bool open);
    void Switch_Lamp();

    Sprite* curtain = nullptr;
    bool curtain_open = false;
    Sprite* lamp = nullptr;
    Sprite* lamp_light = nullptr;
    Sprite* bed_back = nullptr;
    Sprite* blanket = nullptr;
    Sprite* bed_front = nullptr;
    Sprite* mat = nullptr;
};

}  // namespace game
