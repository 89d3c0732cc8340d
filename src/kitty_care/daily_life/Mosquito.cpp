#include "kitty_care/daily_life/Mosquito.h"

#include "shell/Game_State.h"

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
