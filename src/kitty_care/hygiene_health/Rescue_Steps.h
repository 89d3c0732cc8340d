// What one row of the rescue's step table says: the step's tool, its hints, and what a touch does.
#pragma once

#include "kitty_care/hygiene_health/KittyRescue_View.h"

namespace game {

struct KittyRescue_View::Plan {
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

        std::optional<Vec2> Locate(const Node* target, const Node& screen) const;
    };

    using Method = void (KittyRescue_View::*)();

    Tool tool{};
    Rect tap_area{};  // without a tool: where `touched` needs the touch to be, unless it looks for itself
    Spot ghost{};     // before a pick
    Spot pointer{};   // while the tool is held, or at once without a tool

    Method begins = nullptr;
    Method touched = nullptr;  // with a tool: it has been picked
    Method moved = nullptr;
    Method released = &KittyRescue_View::Put_Back;
};

}  // namespace game
