// What the activities of daily life hand on to each other. It lasts for one run, and none of it is saved.
#pragma once

namespace game {

// The bedroom, as it was last furnished when waking up. Designs count from 1.
inline constexpr int Bedroom_Designs = 5;
inline int SEL_Bed = 1;
inline int SEL_Blanket = 1;
inline int SEL_Curtain = 1;

}  // namespace game
