// The magnifying glass of the teeth cleaning, in which six insects crawl until they are tapped.
#pragma once

#include "shell/Prelude.h"

namespace game {

class Insect_Magnifier : public Sprite {
public:
    Insect_Magnifier();

    // Sets the insects crawling, each on a round of its own.
    void Insect_Action();
    // It shrinks away, and its tag says at once that it has been counted.
    static void Catch(Sprite& insect);

    std::array<Sprite*, 6> insects{};
};

}  // namespace game
