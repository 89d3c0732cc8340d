// Plays sound through SDL's mixer. All of it, decoding included, happens in order on a thread of its own.
#pragma once

#include <memory>

#include "engine/back_end.h"
#include "engine/sdl/worker.h"

namespace engine::sdl {

// Without an audio device it notes that once, and is silent.
class Mixer : public Speaker {
public:
    explicit Mixer(const Files& files);
    ~Mixer() override;

    void preload(const std::string& path) override;
    void play_effect(SoundId id, const std::string& path, bool loop) override;
    void stop_effect(SoundId id) override;
    void stop_effects() override;
    void set_effects_volume(float volume) override;
    void play_music(const std::string& path) override;
    void stop_music() override;
    void set_music_volume(float volume) override;

    // While the app is in the background.
    void set_paused(bool paused);

private:
    class Device;

    Worker::Job with_device(std::function<void(Device&)> command);

    std::unique_ptr<Device> device_;
    Worker worker_;
};

}  // namespace engine::sdl
