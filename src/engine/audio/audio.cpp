/*
 * Stands between the game and speaker_, which is asked to play a path only once the assets have
 * found it. Ids are handed out here, counting up from 1, and loops_ lists the looping effects that
 * were started and not yet stopped.
 */
#include "engine/audio/audio.h"

#include "engine/assets/assets.h"
#include "engine/journal.h"

namespace engine {

void Audio::preload(const std::string& path) {
    if (assets().require(path)) speaker_.preload(path);
}

SoundId Audio::start(const std::string& path, bool looping) {
    // stop ignores 0, so a caller can keep this result and stop it later without checking.
    if (!assets().require(path)) return 0;
    note(Entry::Sound, path);
    speaker_.play_effect(++last_id_, path, looping);
    if (looping) loops_.emplace(last_id_, path);
    return last_id_;
}

SoundId Audio::play(const std::string& path) {
    return start(path, false);
}

SoundId Audio::loop(const std::string& path) {
    return start(path, true);
}

void Audio::stop(SoundId id) {
    if (id == 0) return;
    loops_.erase(id);
    speaker_.stop_effect(id);
}

void Audio::stop_effects() {
    loops_.clear();
    speaker_.stop_effects();
}

void Audio::set_effects_volume(float volume) {
    effects_volume_ = volume;
    speaker_.set_effects_volume(volume);
}

void Audio::play_music(const std::string& path) {
    // A missing track still ends the one before it, so the old music does not play on.
    if (!assets().require(path)) return stop_music();
    note(Entry::Music, path);
    speaker_.play_music(path);
}

void Audio::set_music_volume(float volume) {
    music_volume_ = volume;
    speaker_.set_music_volume(volume);
}

}  // namespace engine
