/*
 * Plays the hints by queueing actions on one hand and one arrow, which live as long as the layer
 * and are parked far outside the design space when put away. Each hand gesture clears the one
 * before through Ready_Hand, queues its wait and its rounds, and then reports its path with
 * Tell_Hint. The hand is hidden by its opacity, the arrow by its visible flag.
 */
#include "shell/Hand_Indication.h"

#include "shell/Effects.h"
#include "shell/Hint_Gesture.h"

namespace game {
namespace {

constexpr Vec2 Parked{10000, 10000};

void Put_Away(Sprite& part) {
    // Stopped first, or a running gesture would go on to show and move the part again.
    part.stop_actions();
    part.opacity = 0;
    part.position = Parked;
}

Action Vanish() {
    return sequence(fade_out(0), place(Parked));
}

}  // namespace

// The hand's anchor, on its top edge, is the point that follows the path and about which it turns.
Hand_Indication::Hand_Indication()
    : hand(&add_sprite("Hand_indication.png", {.at = Parked, .scale = 0, .anchor = {0.6, 1}, .opacity = 0})),
      first_ring(&add_sprite("Round_Indication.png", {.at = Parked, .opacity = 0})),
      second_ring(&add_sprite("", {.at = Parked, .scale = 0, .opacity = 0})),
      arrow(&add_sprite("Arrow_Indication.png", {.at = Parked, .anchor = {0.5, 0}, .visible = false})) {}

void Hand_Indication::Ready_Hand(int degrees, double hand_scale) {
    HideHand();
    hand->rotation = static_cast<float>(degrees);
    hand->scale = hand_scale;
}

void Hand_Indication::OneWayMove(Vec2 from, Vec2 to, int degrees, double wait, double hand_scale, int times) {
    Ready_Hand(degrees, hand_scale);
    hand->position = from;
    // A round takes 1.5 seconds: with a wait of 1 and 3 rounds the hand is gone after 5.5. Endless
    // rounds never reach Vanish.
    hand->run(delay(wait), repeat(times, fade_in(0), move_to(1, to), fade_out(0.5), place(from)), Vanish());
    Tell_Hint(*this, *hand, Hint_Gesture::Kind::Drag, {from, to});
}

void Hand_Indication::TowWayMove(Vec2 a, Vec2 b, int degrees, double wait, double hand_scale, int times) {
    Ready_Hand(degrees, hand_scale);
    hand->position = a;
    hand->run(delay(wait), fade_in(0), repeat(times, move_to(1, b), move_to(1, a)), Vanish());
    Tell_Hint(*this, *hand, Hint_Gesture::Kind::Rub, {a, b});
}

void Hand_Indication::FourMove(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int degrees, double wait, double hand_scale,
                               int times) {
    Ready_Hand(degrees, hand_scale);
    const Action walk = sequence(delay(0.1), move_to(0.8, p1), move_to(0.8, p2), move_to(0.8, p3));
    hand->run(delay(wait), place(p0), repeat(times, fade_in(0), walk, fade_out(0.8), place(p0)), Vanish());
    Tell_Hint(*this, *hand, Hint_Gesture::Kind::Rub, {p0, p1, p2, p3});
}

void Hand_Indication::TapEffect(Vec2 point, double wait, double hand_scale, int times, int degrees) {
    Ready_Hand(degrees, hand_scale);
    // There is no Vanish here: after its last press the hand stays at the point until HideHand or
    // another gesture puts it away.
    hand->run(delay(wait), place(point), fade_in(0), repeat(times, Press(0.3, hand_scale)));
    Tell_Hint(*this, *hand, Hint_Gesture::Kind::Tap, {point});
}

void Hand_Indication::Arrow1Indi(Vec2 point, double wait, double arrow_scale, double degrees, int times,
                                 bool sideways) {
    arrow->scale = arrow_scale;
    arrow->position = point;
    arrow->rotation = static_cast<float>(degrees);
    const Action bounce = sideways ? Sway(0.2, {10, 0}) : jump_by(0.4, {}, 10);
    arrow->run(delay(wait), show(), repeat(times, bounce), hide(), place(Parked));
    // The arrow is anchored on its bottom edge, so the point told is the far end of its picture;
    // Point_Of works it out from the scale and rotation set above.
    Tell_Hint(*this, *arrow, Hint_Gesture::Kind::Tap, {Point_Of(*arrow, {0.5, 1}, point)});
}

void Hand_Indication::HideHand() {
    Put_Away(*hand);
}

void Hand_Indication::HideRound1() {
    Put_Away(*first_ring);
}

void Hand_Indication::HideRound2() {
    Put_Away(*second_ring);
}

void Hand_Indication::HideArrow1() {
    arrow->stop_actions();
    arrow->visible = false;
    arrow->position = Parked;
}

void Hand_Indication::Hide_All() {
    HideHand();
    HideRound1();
    HideRound2();
    HideArrow1();
}

}  // namespace game
