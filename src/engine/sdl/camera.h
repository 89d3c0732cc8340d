// Draws frames without a display and saves them as pictures.
#pragma once

#include <memory>
#include <string>

#include "engine/back_end.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine::sdl {

class Painter;

class Camera {
public:
    // Throws if there is no way to draw.
    Camera(Size frame_size, const Files& files);
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;
    ~Camera();

    Graphics& graphics();
    // The frame last drawn, as a PNG. Throws if it cannot be written.
    void save(const std::string& path);

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
};

}  // namespace engine::sdl
