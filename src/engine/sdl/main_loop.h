// Runs an application in a window, on the calling thread, until it quits.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/input/input.h"

namespace engine::sdl {

struct RunOptions {
    std::string assets;
    std::string settings_file;
    std::optional<Size> size{};  // none: to fit the desktop
    std::function<void(Entry, std::string_view)> journal{};
};

// Throws if there is no display.
void run(Application& application, const RunOptions& options);

// For a program of the game's own, not a library in another's process: large buffers go back to the system when they
// are freed. The game frees pictures' files and decoded sounds all the time, and the C library would otherwise keep
// ever more of them in a heap whose holes it cannot give back.
void hand_back_large_buffers();

// For a host that has events of its own, from any thread. They do nothing while no application runs.
void send_background(bool in_background);
void send_touch(Phase phase, int finger, Vec2 pixel);
void send_back_key();
void send_quit();

// With a closing slash; empty if there is none.
std::string program_folder();
std::string user_data_folder(const std::string& application);

bool open_url(const std::string& address);

}  // namespace engine::sdl
