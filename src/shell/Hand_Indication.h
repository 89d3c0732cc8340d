// The hint layer: a hand that slides or taps, and an arrow that bounces. Points are in its activity's space, and a
// repeat count may be Endless.
#pragma once

#include "shell/Prelude.h"

namespace game {

class Hand_Indication : public Layer {
public:
    Hand_Indication();

    void OneWayMove(Vec2 from, Vec2 to, int degrees, double wait, double hand_scale, int times);
    void TowWayMove(Vec2 a, Vec2 b, int degrees, double wait, double hand_scale, int times);
    void FourMove(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int degrees, double wait, double hand_scale, int times);
    void TapEffect(Vec2 point, double wait, double hand_scale, int times, int degrees);
    // The arrow stands at the point at once, before it shows. An earlier bounce is not stopped.
    void Arrow1Indi(Vec2 point, double wait, double arrow_scale, double degrees, int times, bool sideways);

    void HideHand();
    void HideRound1();
    void HideRound2();
    void HideArrow1();
    void Hide_All();

    const Sprite& Arrow() const { return *arrow; }

private:
    void Ready_Hand(int degrees, double hand_scale);

    Sprite* hand;
    Sprite* first_ring;
    Sprite* second_ring;
    Sprite* arrow;
};

}  // namespace game
