// What the fruit bowl and the daycare use in place of the hint layer and the shell's bursts.
#pragma once

#include "shell/Prelude.h"

namespace game {

// A hand that points to the right.
class Hint_Hand : public Sprite {
public:
    Hint_Hand();

    // Each takes the place of the hint before it, and goes on until the next.
    void Show_At(Vec2 point);
    void Glide(Vec2 from, Vec2 to);
    // The same, with its fingertip going from `from` to `to`.
    void Glide_Tip(Vec2 from, Vec2 to);
    void Pulse(Vec2 point);
    // Round and round from `a` by `b` and `c`, as a finger rubs there: half a second a side.
    void Circle(Vec2 a, Vec2 b, Vec2 c);
    void Off();

private:
    void Place(Vec2 point);
};

// A burst without a sound, which removes itself.
void CallPartical(Node& parent, Vec2 point, const std::string& file, int z);

}  // namespace game
