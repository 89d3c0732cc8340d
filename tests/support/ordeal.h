// The two trials that every level must pass. Each answers with what went wrong, or with nothing.
#pragma once

#include <string>

#include "support/game.h"

namespace harness {

// The class of each level's first screen.
std::vector<std::string> first_screens();

// The screen shape and the kitty go round with the seed: any 12 seeds in a row give every pair.
Game::Options varied(std::uint32_t seed);

// Plays from the screen to the level-complete popup. For half the seeds interstitials are due.
std::string play_through(const std::string& screen, std::uint32_t seed);

// The same, with a toddler taking over at random moments. If the toddler leaves the level, it starts again, and after
// a few times the toddler has less patience.
std::string play_through_mashing(const std::string& screen, std::uint32_t seed);

}  // namespace harness
