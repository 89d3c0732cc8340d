// A bedtime mosquito, which crosses the room to and fro until it is swatted.
#pragma once

#include "shell/Prelude.h"

namespace game {

class Mosquito : public Skeleton {
public:
    static constexpr int Swatted = 1;  // its tag

    // It is in flight from the start, though unseen until it is faded in.
    Mosquito();

    // The ring marks it as the racket's target.
    void Show_Ring(bool shown);
    // Tells its ring as the hint of where the racket goes.
    void Point_Out();
    bool Can_Be_Swatted() const { return opacity == 255 && tag != Swatted; }
    // It stays where it is.
    void Swat();

private:
    void Mosquito_Fly();

    Sprite& ring;
};

}  // namespace game
