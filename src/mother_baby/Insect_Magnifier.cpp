/*
 * Builds a magnifying glass with six insects as its children, sends them crawling on endless
 * rounds and removes one when it is caught. The insect's tag joins the two halves: Catch sets it
 * to Done, and Insect_Action passes over insects that carry it, so a caught one is not sent off
 * again.
 */
#include "mother_baby/Insect_Magnifier.h"

#include "shell/Effects.h"
#include "shell/activity/Targets.h"

namespace game {
namespace {

constexpr std::array<Vec2, 6> Insect_Places{
    {{302.85, 1410.82}, {752.28, 1399.47}, {826.23, 1013.42}, {234.59, 1080.13}, {501.97, 894.2}, {523.3, 1129.8}}};

// Repeats a one-second turn without end, so Spinning(180) needs two seconds for a full circle.
Action Spinning(double degrees_a_second) {
    return forever(rotate_by(1, degrees_a_second));
}

}  // namespace

Insect_Magnifier::Insect_Magnifier() : Sprite("TCV_Magnify_Glass_Up.png") {
    add_sprite("TCV_Magnify_Glass_Back.png", {.at = {765.08, 871.49}});
    for (std::size_t i = 0; i < insects.size(); ++i) {
        insects[i] = &add_sprite(numbered("TCV_Insect_%d.png", i + 1), {.at = Insect_Places[i], .scale = 0.85});
    }
}

void Insect_Magnifier::Insect_Action() {
    // Round i belongs to insect i, so the two arrays must keep the same length and order. Rounds 1
    // and 2 turn between their moves; the others spin while they move.
    const std::array rounds{
        together(Spinning(180), forever(move_to(3, {150, 1346}), move_to(1, {572, 858}), move_to(3, {601, 1303}),
                                        move_to(3, {900, 1400}), move_to(1, {160, 1290}))),
        forever(rotate_to(1, 90), move_to(3, {455, 1334}), rotate_to(1, 180), move_to(3, {155, 1381}),
                move_to(3, {455, 1542}), rotate_to(1, 90), move_to(3, {875, 1467}), move_to(3, {784, 1374})),
        forever(rotate_to(1, 880), move_to(3, {246, 1040}), rotate_to(1, 90), move_to(3, {155, 1381}),
                move_to(3, {549, 1535}), rotate_to(1, 180), move_to(3, {376, 1136}), move_to(3, {784, 1374})),
        together(Spinning(90), forever(move_to(1, {457, 1177}), move_to(2, {803, 1321}), move_to(1, {728, 1141}),
                                       move_to(2, {789, 1443}), move_to(3.8, {218, 1298}))),
        together(Spinning(360), forever(move_to(3, {276, 1432}), move_to(2, {460, 865}), move_to(2, {207, 1222}),
                                        move_to(3, {712, 984}))),
        together(Spinning(360), forever(move_to(0.5, {492, 824}), move_to(3, {765, 982}), move_to(2, {285, 1195}),
                                        move_to(1, {845, 1283}), move_to(3, {242, 975}))),
    };
    for (std::size_t i = 0; i < insects.size(); ++i) {
        if (insects[i]->tag != Done) insects[i]->run(rounds[i]);
    }
}

void Insect_Magnifier::Catch(Sprite& insect) {
    play_sound("kill_fly3.mp3");
    Vibrate(25);
    insect.tag = Done;
    // The rounds do not end by themselves and would go on moving the insect while it shrinks.
    insect.stop_actions();
    insect.run(scale_to(0.5, 0), hide());
}

}  // namespace game
