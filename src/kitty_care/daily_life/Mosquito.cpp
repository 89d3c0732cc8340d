#include "kitty_care/daily_life/Mosquito.h"

#include "shell/Game_State.h"
#include "shell/Hint_Gesture.h"

namespace game {
namespace {

Action Crossing(double to_x) {
    const int seconds = random_int(5, 10);
    return move_to(seconds, {to_x, random_int(100, 900)});
}

}  // namespace

Mosquito::Mosquito()
    : Skeleton(kitty_asset("Mosquito.json"), kitty_asset("Mosquito.atlas")),
      ring(add_sprite(kitty_asset("Common_Round.png"), {.at = {-30, 80}, .z = 1, .opacity = 0})) {
    scale = 0.6;
    opacity = 0;
    loop("Flying");
    ring.run(forever(rotate_by(1, 360)));
    Mosquito_Fly();
}

// The ring turns without end, so that it would stand as a hint while it is unseen.
void Mosquito::Show_Ring(bool shown) {
    ring.opacity = shown && tag != Swatted ? 255 : 0;
    if (ring.opacity == 0) End_Hint(ring);
}

// Where the ring is as the hint starts: the mosquito flies on, and the ring with it.
void Mosquito::Point_Out() {
    Tell_Hint(*this, ring, Hint_Gesture::Kind::Tap, {ring.position});
}

void Mosquito::Swat() {
    tag = Swatted;
    Show_Ring(false);
    stop_actions();
}

void Mosquito::Mosquito_Fly() {
    Action leftwards = Crossing(100 - Max_Gap_WIDTH);
    Action rightwards = Crossing(600 + Max_Gap_WIDTH);
    run(std::move(leftwards), scale_to(0, {-scale.x, scale.y}), std::move(rightwards), scale_to(0, scale),
        [this] { Mosquito_Fly(); });
}

}  // namespace game
