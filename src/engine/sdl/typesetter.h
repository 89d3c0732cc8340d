// Turns lettering into pixels.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <optional>

#include "engine/back_end.h"
#include "engine/sdl/handles.h"

namespace engine::sdl {

class Typesetter {
public:
    explicit Typesetter(const Files& files);
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;
    ~Typesetter();

    // Null if the font is broken, which is noted.
    Surface rasterise(const Lettering& lettering, float pixels_per_point);
    // The size of what `rasterise` makes at one pixel a point, outline left out, found without drawing it; none if the
    // font is broken.
    std::optional<SDL_Point> measure(const Lettering& lettering);

private:
    TTF_Font* set_up(const TextStyle& style, float pixels_per_point);
    struct Font {
        std::string bytes;
        Handle<TTF_Font, TTF_CloseFont> face;
    };

    TTF_Font* font(const std::string& path);

    const Files& files_;
    std::map<std::string, Font> fonts_;
};

}  // namespace engine::sdl
