// What the engine needs of a machine. `sdl/` has the real thing; the base classes are the null back end, which
// draws and plays nothing.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/image.h"
#include "engine/geometry.h"

namespace engine {

class DrawList;

// The asset folder. Paths are relative to it. Safe to use from any thread.
class Files {
public:
    static constexpr std::size_t Whole = std::string::npos;

    virtual ~Files() = default;
    virtual std::optional<std::string> read(const std::string& path, std::size_t at_most) const = 0;
    bool exists(const std::string& path) const { return read(path, 0).has_value(); }
};

class Graphics {
public:
    virtual ~Graphics() = default;

    // The picture will probably be drawn soon.
    virtual void prepare(const std::shared_ptr<Image>& /*image*/) {}
    // In points, outline included.
    virtual Size measure(const Lettering& lettering) {
        return {0.5 * lettering.style.size * static_cast<double>(lettering.text.size()), lettering.style.size};
    }
    // Makes the frame's pictures ready. Drawing begins with this. False if some that can hardly be seen yet are
    // left for another call.
    virtual bool load(const DrawList& /*frame*/) { return true; }
    virtual void draw(const DrawList& /*frame*/) {}
};

// 0 is no effect.
using SoundId = unsigned;

class Speaker {
public:
    virtual ~Speaker() = default;

    virtual void preload(const std::string& /*path*/) {}
    virtual void play_effect(SoundId /*id*/, const std::string& /*path*/, bool /*loop*/) {}
    // The effect may have ended long ago.
    virtual void stop_effect(SoundId /*id*/) {}
    virtual void stop_effects() {}
    virtual void set_effects_volume(float /*volume*/) {}

    // Loops, in place of any other music.
    virtual void play_music(const std::string& /*path*/) {}
    virtual void stop_music() {}
    virtual void set_music_volume(float /*volume*/) {}
};

}  // namespace engine
