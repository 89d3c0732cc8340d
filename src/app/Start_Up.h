// The native start-up entry, which puts the game together.
#pragma once

#include "engine/sdl/main_loop.h"
#include "host/host.h"

namespace game {

// Makes the application object, in place of any earlier one. The host must outlive the engine.
engine::Application& Native_Start_Up(const host::Host& host);

// Plays in a window until the game quits. Problems go to the host's log, and so does each screen's name if the
// environment has TARNAVELLE_TRACE. Throws if there are no assets or there is no display.
void Run(engine::Application& application, engine::sdl::RunOptions options);

}  // namespace game
