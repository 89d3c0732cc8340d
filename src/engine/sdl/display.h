// A window with a renderer: the GPU's if there is one, otherwise the software's.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/engine.h"

namespace engine::sdl {

class Display {
public:
    struct Options {
        std::string title{};
        std::optional<Size> size{};  // none: portrait, to fit the desktop
        std::optional<Application::ContextAttributes> attributes{};
        bool offscreen = false;  // needs no display, and is for taking pictures
        bool software = false;
    };

    // Throws if there is no way to draw. It must outlive the engine that uses it.
    Display(const Options& options, const Files& files);
    ~Display();

    // Fixed: if the window changes size, the frame is scaled to fit it.
    Size frame_size() const;
    Graphics& graphics();
    void present();
    // The frame last drawn, as a PNG. Throws if it cannot be written.
    void save(const std::string& path);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine::sdl
