// The mother in her saved outfit, as the dress-up and the meal show her.
#pragma once

#include "shell/Prelude.h"

namespace game {

// One part of the outfit: where the choice is saved, and the skeleton's slot for each item.
struct Garment {
    const char* key;
    const char* slot;
};
inline constexpr std::array<Garment, 4> Garments{{
    {"Top_Value", "Top_%d"},
    {"Pant_Value", "Bottom_%d"},
    {"Shoes_Value", "Shoes_%d"},
    {"Bag_Value", "Bag_%d"},
}};
inline constexpr int Items_A_Garment = 5;

class Dressed_Mother : public Skeleton {
public:
    Dressed_Mother();

    // Shows the saved outfit. A saved value that names no item shows none.
    void Enter_All_Slot_Maintain();
    // One idle after another, from now on.
    void Random_Animation();
    // Two mouthfuls, and then the idles again.
    void Eat_Animation();
};

}  // namespace game
