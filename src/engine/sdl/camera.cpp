/*
 * Sets up SDL video without a display, with a window and renderer for a painter to draw through,
 * and reads the pixels back to save them as a PNG.
 */
#include "engine/sdl/camera.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "engine/sdl/painter.h"

namespace engine::sdl {

Camera::Camera(Size frame_size, const Files& files) {
    // The override priority beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        window_ =
            SDL_CreateWindow("", 0, 0, static_cast<int>(frame_size.width), static_cast<int>(frame_size.height), 0);
    }
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    // Each step runs only if the one before it worked, so this one test covers them all.
    if (!renderer_) throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
    painter_ = std::make_unique<Painter>(renderer_, files);
}

Camera::~Camera() {
    // Left to the member's own destructor, the painter would go after the renderer it was given.
    painter_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Graphics& Camera::graphics() {
    return *painter_;
}

void Camera::save(const std::string& path) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    // Rows may be padded to four bytes, 15 to 16 for a width of 5, so the read below takes the
    // surface's pitch.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    if (!shot || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) != 0 ||
        IMG_SavePNG(shot.get(), path.c_str()) != 0) {
        throw std::runtime_error("cannot save " + path + ": " + SDL_GetError());
    }
}

}  // namespace engine::sdl
