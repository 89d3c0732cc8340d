// What the activities of daily life hand on to each other. It lasts for one run, and none of it is saved.
#pragma once

#include <array>

namespace game {

// The bedroom, as it was last furnished when waking up. Designs count from 1.
inline constexpr int Bedroom_Designs = 5;
inline int SEL_Bed = 1;
inline int SEL_Blanket = 1;
inline int SEL_Curtain = 1;

// The shopping, as product numbers: entries 1 to 4 are the first trip's list, and 5 to 8 the second's. The count of
// trips, Shop_View_Enter_CNT, is in the shell's state, because the level screen resets it.
inline std::array<int, 20> Store_Item_Number{1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
inline int Shop_Category = 1;  // the product set of the trip being played

}  // namespace game
