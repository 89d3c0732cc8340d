// Gestures on an Item_Panel, for the players and the tests of the two screens that have one.
#pragma once

#include "support/game.h"

namespace harness {

// Drags the list until the item's button is in view, and taps it.
void choose_item(Game& game, int item);

}  // namespace harness
