// The baby's bowl at home: it is filled with food and later with water, lifted to the baby, emptied and put down.
#pragma once

#include "shell/Prelude.h"

namespace game {

class Baby_Bowl {
public:
    static constexpr Vec2 Place{311.09, 266.95};

    // `whole` is the home's part, which stands at Place. What is poured lies between it and a copy of its front.
    Baby_Bowl(Node& screen, Sprite& whole);

    void Pour_Food();
    void Pour_Water();
    // An arrow asks for a tap, from Offer until Lift.
    void Offer();
    bool Offered() const { return arrow.visible; }
    // On the bowl's front or within a fingertip of its arrow's tip, in the screen's space.
    bool Tapped_At(Vec2 point) const;
    void Lift();
    // It is back on the floor after 4 s.
    void Drain();

    Sprite& front;

private:
    Vec2 Arrow_Tip(Vec2 arrow_at) const;

    Sprite& whole;
    Sprite& water;
    Sprite& arrow;
    std::vector<Sprite*> food;
};

}  // namespace game
