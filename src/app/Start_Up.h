// The native start-up entry, which puts the game together.
#pragma once

#include <string_view>

#include "engine/engine.h"
#include "host/host.h"

namespace game {

// Makes the application object, in place of any earlier one. The host must outlive the engine.
engine::Application& Native_Start_Up(const host::Host& host);

// An engine journal that passes the problems on to the host's log.
void Log_Problems(engine::Entry entry, std::string_view text);

}  // namespace game
