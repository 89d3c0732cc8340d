// What one row of the rescue's step table says: the step's tool, its hints, what a touch does, and how the step hands
// over to the next.
#pragma once

#include "kitty_care/hygiene_health/KittyRescue_View.h"

namespace game {

struct KittyRescue_View::Plan {
    using Method = void (KittyRescue_View::*)();

    struct Tool {
        const char* thumb = nullptr;
        Vec2 on_plate{};
        const char* image = nullptr;
        Grip grip{};
        Vec2 probe{};  // from the finger to where it works
        double rotation = 0;
        bool mirrored = false;
        bool fills_bar = false;
        bool wipes = false;       // it rocks and rustles for as long as it is held
        bool from_a_box = false;  // the thumb stays on the plate
    };

    // Where a hint points: at a place, or beside the next thing that the step has to treat.
    struct Spot {
        Vec2 point = Nowhere;
        bool from_target = false;

        // `target`: where the next thing stands, in the screen's space.
        std::optional<Vec2> Locate(std::optional<Vec2> target) const;
    };

    // What `Tool_Entry_Exit` does as the step ends: the plate goes and comes, then the work, then what follows.
    struct Hand_Over {
        bool plate_exits = false;
        std::optional<double> plate_enters{};  // after this wait, with the next step's tool
        Method work = nullptr;
        Method then = &KittyRescue_View::Tool_Indication;
        double then_after = 0;
    };

    Tool tool{};
    Rect tap_area{};  // without a tool: where `touched` needs the touch to be, unless it looks for itself
    Spot ghost{};     // before a pick
    Spot pointer{};   // while the tool is held, or at once without a tool

    Method touched = nullptr;  // with a tool: it has been picked
    Method moved = nullptr;
    Method released = &KittyRescue_View::Put_Back;
    Hand_Over hand_over{};
};

}  // namespace game
