// The named colours of palette.txt, and the tones and gradients that are derived from them.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace bake {

struct Colour {
    double red = 0;  // each from 0 to 1
    double green = 0;
    double blue = 0;

    std::string hex() const;
};

struct Gradient {
    Colour lit;
    Colour middle;
    Colour deep;
};

class Palette {
public:
    explicit Palette(const std::filesystem::path& file);

    // "#rrggbb" for "pink", "pink-dark" and the like; a #value comes back as it is. Fails on anything else.
    std::string plain(std::string_view name) const;

    // Only a bare palette name has a gradient.
    std::optional<Gradient> gradient(std::string_view name) const;

private:
    std::map<std::string, Colour, std::less<>> colours_;
    std::map<std::string, std::string, std::less<>> tones_;
};

}  // namespace bake
