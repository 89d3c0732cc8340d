// The one sound that belongs to the tool at work, and the throttle that keeps sounds from piling up.
#pragma once

#include "shell/Prelude.h"

namespace game {

// True at most once in `seconds`: the guard runs a delay meanwhile, and stopping its actions ends the wait.
inline bool Throttle(Node& guard, double seconds) {
    if (guard.busy()) return false;
    guard.run(delay(seconds));
    return true;
}

class Tool_Sound {
public:
    // Each takes the place of the sound before it, so that no loop is ever left without an owner.
    void Play(const std::string& file) { audio().stop(std::exchange(id, audio().play(file))); }
    void Loop(const std::string& file) { audio().stop(std::exchange(id, audio().loop(file))); }
    // Lets the sound before it ring out, so it must not follow a loop.
    void Overlap(const std::string& file) { id = audio().play(file); }
    // A rub's sound, throttled to about its own length.
    void Rub(Node& guard, const std::string& file, double seconds) {
        if (Throttle(guard, seconds)) Play(file);
    }
    void Stop() { audio().stop(std::exchange(id, 0)); }

private:
    SoundId id = 0;
};

}  // namespace game
