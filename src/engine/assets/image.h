// A picture as the engine knows it: where it comes from and how large it is. Its pixels are the back end's business.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/geometry.h"

namespace engine {

enum class Align { Left, Centre, Right };

struct TextStyle {
    std::string font{};
    double size = 20;
    Colour colour = White;
    bool bold = false;
    double outline = 0;
    Colour outline_colour = Black;
    Align align = Align::Left;  // of the lines among themselves
};

struct Lettering {
    std::string text;
    TextStyle style;
};

struct Image {
    // Whatever a back end keeps for a picture. It goes with the picture.
    struct Texture {
        virtual ~Texture() = default;
    };

    std::string path;
    Size size;
    std::optional<Lettering> lettering{};  // in place of a file
    std::unique_ptr<Texture> texture{};
};

}  // namespace engine
