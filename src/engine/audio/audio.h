// Sound effects and music. A sound that is absent is noted, and the game goes on without it.
#pragma once

#include <map>
#include <string>

#include "engine/back_end.h"

namespace engine {

class Audio {
public:
    explicit Audio(Speaker& speaker) : speaker_(speaker) {}

    void preload(const std::string& path);
    SoundId play(const std::string& path);
    SoundId loop(const std::string& path);
    // Does nothing for 0 or a stale id.
    void stop(SoundId id);
    void stop_effects();
    void set_effects_volume(float volume);

    void play_music(const std::string& path);
    void stop_music() { speaker_.stop_music(); }
    void set_music_volume(float volume);

    float effects_volume() const { return effects_volume_; }
    float music_volume() const { return music_volume_; }
    // The effects that go on until they are stopped.
    const std::map<SoundId, std::string>& loops() const { return loops_; }

private:
    SoundId start(const std::string& path, bool looping);

    Speaker& speaker_;
    SoundId last_id_ = 0;
    std::map<SoundId, std::string> loops_;
    float effects_volume_ = 1;
    float music_volume_ = 1;
};

Audio& audio();

inline SoundId play_sound(const std::string& path) {
    return audio().play(path);
}

}  // namespace engine
