/*
 * Opens a window with a renderer and a painter, on the GPU if that works and in software
 * otherwise. The constructor starts video, requests the OpenGL attributes, opens the window and
 * only then measures the frame. That size stays fixed for drawing and saving, and SDL scales the
 * frame when the window changes. Parts holds it all and takes it down in reverse.
 */
#include "engine/sdl/display.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/sdl/painter.h"

namespace engine::sdl {
namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// Keeps SDL's video subsystem running for as long as it lives.
struct Video {
    explicit Video(bool offscreen) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no display");
        // Without a display SDL falls back on drawing where nobody can see it.
        if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
            // The destructor does not run for an object whose constructor throws, so the subsystem
            // is closed by hand.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("no display");
        }
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

Size fitting_portrait() {
    constexpr Size Shape{640, 1136};
    // These values stand if SDL cannot tell the desktop's bounds. With them the fit is min(0.9 *
    // 800 / 1136, 1280 / 640), about 0.634, which gives a window of about 406 by 720.
    SDL_Rect desktop{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const double fit = std::min(0.9 * desktop.h / Shape.height, 1.0 * desktop.w / Shape.width);
    return {Shape.width * fit, Shape.height * fit};
}

// SDL reads these attributes when it creates an OpenGL window, so they must be set before open.
void request(const Application::ContextAttributes& wanted) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, wanted.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, wanted.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, wanted.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, wanted.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, wanted.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, wanted.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, wanted.samples);
}

}  // namespace

// The order of the members matters: they are destroyed from the last to the first, so the painter
// goes before the renderer, the renderer before the window, and video last.
struct Display::Parts {
    explicit Parts(bool offscreen) : video(offscreen) {}

    // May be called again after it returns false: renderer is then still null, and the new window
    // replaces the old one.
    bool open(const Options& options, bool with_gpu) {
        const Size size = options.size.value_or(fitting_portrait());
        const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (with_gpu ? SDL_WINDOW_OPENGL : 0);
        // Without this hint SDL could still put a software window's surface on the screen through
        // the GPU.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, with_gpu ? "1" : "0");
        window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      static_cast<int>(size.width), static_cast<int>(size.height), flags));
        const Uint32 kind = with_gpu ? SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC : SDL_RENDERER_SOFTWARE;
        if (window) renderer.reset(SDL_CreateRenderer(window.get(), -1, kind));
        return renderer != nullptr;
    }

    Video video;
    Handle<SDL_Window, SDL_DestroyWindow> window;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer;
    std::optional<Painter> painter;
    // Offscreen, nothing shows a frame, so OpenGL would draw it only when it next needs one of its textures.
    void (*finish)() = nullptr;
    int width = 0;
    int height = 0;
};

Display::Display(const Options& options, const Files& files) : parts_(std::make_unique<Parts>(options.offscreen)) {
    Parts& my = *parts_;
    if (options.attributes) request(*options.attributes);
    // SDL also looks for this hint in the environment, so the software renderer can be chosen from
    // outside.
    const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool software = options.software || (wanted && std::string_view(wanted) == "software");
    // If software is asked for, the first open is skipped; otherwise the second runs only when the
    // first has failed.
    if ((software || !my.open(options, true)) && !my.open(options, false)) fail("cannot open a window");
    // The size is in pixels, which on a high-density display can be more than the window's size in
    // options.
    SDL_GetRendererOutputSize(my.renderer.get(), &my.width, &my.height);
    SDL_RenderSetLogicalSize(my.renderer.get(), my.width, my.height);
    my.painter.emplace(my.renderer.get(), files);
    // A renderer that does not use OpenGL leaves no current context, and finish then stays null.
    if (options.offscreen && SDL_GL_GetCurrentContext()) {
        my.finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    }
}

Display::~Display() = default;

Size Display::frame_size() const {
    return {parts_->width, parts_->height};
}

Graphics& Display::graphics() {
    return *parts_->painter;
}

void Display::present() {
    SDL_RenderPresent(parts_->renderer.get());
    if (parts_->finish) parts_->finish();
}

void Display::save(const std::string& path) {
    constexpr Uint32 Format = SDL_PIXELFORMAT_RGB24;
    const SDL_Rect all{0, 0, parts_->width, parts_->height};
    const Surface shot(SDL_CreateRGBSurfaceWithFormat(0, all.w, all.h, 24, Format));
    if (!shot || SDL_RenderReadPixels(parts_->renderer.get(), &all, Format, shot->pixels, shot->pitch) != 0 ||
        IMG_SavePNG(shot.get(), path.c_str()) != 0) {
        // SDL_image reports its errors through SDL, so fail finds the reason whichever step went
        // wrong.
        fail("cannot save " + path);
    }
}

}  // namespace engine::sdl
