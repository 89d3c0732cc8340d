// The dustbin's part in tidying up, as the kitty's room and the rescue both play it.
#pragma once

#include "shell/Prelude.h"

namespace game {

// `copy`, a hidden child of the dustbin, tumbles in and lands with a thud and a `chime`.
void Tumble_Into(Sprite& dustbin, Sprite& copy, Action chime);

}  // namespace game
