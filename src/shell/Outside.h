// The host that the game is running in.
#pragma once

#include "host/host.h"

namespace game {

// The host must outlive the engine.
void Set_Outside(const host::Host& host);
const host::Host& Outside();

void Log(const std::string& text);

}  // namespace game
