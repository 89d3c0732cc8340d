/*
 * Each moving or resting hint starts with Place, which ends the hint before it and resets scale
 * and turn, and then reports its gesture at the fingertip instead of at the sprite's own position.
 */
#include "mother_baby/Hint_Hand.h"

#include "shell/Hint_Gesture.h"
#include "shell/activity/Activity.h"

namespace game {
namespace {

constexpr Vec2 Fingertip{0.6, 1};

}  // namespace

Hint_Hand::Hint_Hand() : Sprite("Hand_indication.png") {}

void Hint_Hand::Show_At(Vec2 point) {
    Place(point);
    Tell_Hint(*parent(), *this, Hint_Gesture::Kind::Tap, {Point_Of(*this, Fingertip, point)});
}

void Hint_Hand::Place(Vec2 point) {
    stop_actions();
    position = point;
    scale = Item_Scale;
    rotation = 90;
    visible = true;
}

void Hint_Hand::Glide(Vec2 from, Vec2 to) {
    Place(from);
    // The jump back by place makes each pass go the same way, from `from` to `to`.
    run(forever(move_to(1, to), place(from)));
    Tell_Hint(*parent(), *this, Hint_Gesture::Kind::Drag,
              {Point_Of(*this, Fingertip, from), Point_Of(*this, Fingertip, to)});
}

void Hint_Hand::Glide_Tip(Vec2 from, Vec2 to) {
    Place({});
    // With the hand at the origin, the tip's place is its offset from the position, so taking it
    // from both ends puts the tip on the path. Place must come first, since scale and turn change
    // that offset.
    const Vec2 tip = Point_Of(*this, Fingertip, {});
    Glide(from - tip, to - tip);
}

void Hint_Hand::Pulse(Vec2 point) {
    Show_At(point);
    run(forever(scale_to(0.2, 0.5), scale_to(0.4, Item_Scale)));
}

void Hint_Hand::Circle(Vec2 a, Vec2 b, Vec2 c) {
    Place(a);
    run(forever(move_to(0.5, b), move_to(0.5, c), move_to(0.5, a)));
    Tell_Hint(*parent(), *this, Hint_Gesture::Kind::Rub,
              {Point_Of(*this, Fingertip, a), Point_Of(*this, Fingertip, b), Point_Of(*this, Fingertip, c)});
}

void Hint_Hand::Off() {
    stop_actions();
    position = Park_Position;
    visible = false;
}

void CallPartical(Node& parent, Vec2 point, const std::string& file, int z) {
    auto& burst = parent.add<Particles>({.at = point, .z = z}, file);
    burst.restart();
    burst.run(delay(3), remove_self());
}

}  // namespace game
