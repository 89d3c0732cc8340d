/*
 * Turns sound requests into jobs that a worker runs against one Device. Each public method wraps
 * its SDL_mixer call in with_device, which opens the audio device at the first job and drops the
 * job if that failed. The jobs share the Device's cache of decoded effects, its table of channels
 * and the current music without locks, which relies on the worker running them one after another.
 * Jobs hold a bare pointer to the Device; worker_ is declared after device_ and so is destroyed
 * first.
 */
#include "engine/sdl/mixer.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <list>
#include <utility>

#include "engine/engine.h"
#include "engine/sdl/handles.h"

namespace engine::sdl {
namespace {

constexpr int Channels = 32;
constexpr std::size_t CacheBytes = 1 << 20;

// MIX_MAX_VOLUME is 128, so a volume of 0.5 gives 64.
int level_of(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

void note_broken(const std::string& path) {
    // The reason is copied at once, as SDL keeps its error text per thread and a later failure
    // replaces it.
    post([path, reason = std::string(SDL_GetError())] { note_missing(path, reason); });
}

}  // namespace

class Mixer::Device {
public:
    explicit Device(const Files& files) : files_(files), started_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (!started_) failure_ = SDL_GetError();
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    ~Device() {
        // Music and chunks must be freed while the mixer is still open, so they go before
        // Mix_CloseAudio.
        music_.reset();
        cache_.clear();
        if (open_) Mix_CloseAudio();
        Mix_Quit();
        if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Opened at the first use, when the engine is there to hear of a failure.
    bool ready() {
        if (std::exchange(tried_, true)) return open_;
        open_ = started_ && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
        if (open_) {
            Mix_AllocateChannels(Channels);
            Mix_VolumeMusic(0);  // or it would blare in the moment before its volume is set
        } else {
            // If SDL's audio never started, the reason is the one saved by the constructor, which
            // ran on another thread than the jobs.
            post([reason = started_ ? SDL_GetError() : failure_] { note(Entry::Problem, "no sound: " + reason); });
        }
        return open_;
    }

    // Returns the decoded sound, still owned by the cache, or null. A broken file is cached too,
    // with a null chunk, so it is neither read nor reported again until its entry is trimmed.
    Mix_Chunk* effect(const std::string& path) {
        const auto found = std::ranges::find(cache_, path, &Effect::path);
        if (found != cache_.end()) {
            cache_.splice(cache_.begin(), cache_, found);
        } else {
            const std::string bytes = files_.read(path, Files::Whole).value_or("");
            // Closed here, since the mixer forgets to if it does not know the format.
            const Handle<SDL_RWops, SDL_RWclose> stream(stream_of(bytes));
            cache_.push_front({path, Chunk(Mix_LoadWAV_RW(stream.get(), 0))});
            if (!cache_.front().chunk) note_broken(path);
            trim_cache();
        }
        return cache_.front().chunk.get();
    }

    void play_effect(SoundId id, const std::string& path, bool loop) {
        Mix_Chunk* chunk = effect(path);
        // Channel -1 asks for any free one. If all 32 are busy the result is -1 and the sound is
        // dropped.
        const int channel = chunk ? Mix_PlayChannel(-1, chunk, loop ? -1 : 0) : -1;
        if (channel >= 0) playing_.at(channel) = id;
    }

    void stop_effect(SoundId id) {
        // An id stays in the table after its sound ends, until its channel is used again, so this
        // may halt a channel that is already silent.
        const auto* channel = std::ranges::find(playing_, id);
        if (channel != playing_.end()) Mix_HaltChannel(static_cast<int>(channel - playing_.begin()));
    }

    void play_music(const std::string& path) {
        // The old music reads from music_bytes_ as it plays, so it must go before those bytes are
        // replaced.
        music_.reset();
        music_bytes_ = files_.read(path, Files::Whole).value_or("");
        music_.reset(Mix_LoadMUS_RW(stream_of(music_bytes_), 1));
        if (!music_ || Mix_PlayMusic(music_.get(), -1) != 0) note_broken(path);
    }

private:
    using Chunk = Handle<Mix_Chunk, Mix_FreeChunk>;
    struct Effect {
        std::string path;
        Chunk chunk;
    };

    static bool sounding(const Mix_Chunk* chunk) {
        for (int channel = 0; channel < Channels; ++channel) {
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
        }
        return false;
    }

    // Decoded sound is large, so only the most recently used is kept.
    void trim_cache() {
        std::size_t bytes = 0;
        // The total runs from the newest entry and also counts those removed. Entries of 600, 300,
        // 400 and 10 KB add up to 600, 900, 1300 and 1310, so the last two go. The newest stays
        // whatever its size, as effect returns it, and so does a playing chunk, which would be cut
        // off if freed.
        cache_.remove_if([&](const Effect& each) {
            bytes += each.chunk ? each.chunk->alen : 0;
            return bytes > CacheBytes && &each != &cache_.front() && !sounding(each.chunk.get());
        });
    }

    const Files& files_;
    bool started_;
    bool tried_ = false;
    bool open_ = false;
    std::string failure_;
    std::list<Effect> cache_;  // the most recently used first
    std::array<SoundId, Channels> playing_{};
    std::string music_bytes_;  // still compressed: it is decoded as it plays
    Handle<Mix_Music, Mix_FreeMusic> music_;
};

Mixer::Mixer(const Files& files) : device_(std::make_unique<Device>(files)) {}

Mixer::~Mixer() = default;

Worker::Job Mixer::with_device(std::function<void(Device&)> command) {
    return [device = device_.get(), run = std::move(command)] {
        if (device->ready()) run(*device);
    };
}

void Mixer::preload(const std::string& path) {
    worker_.run_when_idle(with_device([=](Device& device) { device.effect(path); }));
}

void Mixer::play_effect(SoundId id, const std::string& path, bool loop) {
    worker_.run(with_device([=](Device& device) { device.play_effect(id, path, loop); }));
}

void Mixer::stop_effect(SoundId id) {
    worker_.run(with_device([=](Device& device) { device.stop_effect(id); }));
}

void Mixer::stop_effects() {
    worker_.run(with_device([](Device&) { Mix_HaltChannel(-1); }));
}

void Mixer::set_effects_volume(float volume) {
    // The level belongs to the channels, not to the chunks, so effects started later have it too.
    worker_.run(with_device([=](Device&) { Mix_Volume(-1, level_of(volume)); }));
}

void Mixer::play_music(const std::string& path) {
    worker_.run(with_device([=](Device& device) { device.play_music(path); }));
}

void Mixer::stop_music() {
    worker_.run(with_device([](Device&) { Mix_HaltMusic(); }));
}

void Mixer::set_music_volume(float volume) {
    worker_.run(with_device([=](Device&) { Mix_VolumeMusic(level_of(volume)); }));
}

void Mixer::set_paused(bool paused) {
    worker_.run(with_device([=](Device&) {
        paused ? Mix_Pause(-1) : Mix_Resume(-1);
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }));
}

}  // namespace engine::sdl
