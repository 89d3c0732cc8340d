/*
 * Reads the named colours and works out their tones once, as text ready for use. Flat fills look
 * up that text, while gradients are computed from the base colour on each call and exist for base
 * names alone.
 */
#include "bake/sources/palette.h"

#include <cmath>

#include "bake/support/text.h"

namespace bake {
namespace {

// Accepts the forms with 3, 6 or 8 digits after the sign.
bool is_hex_colour(std::string_view text) {
    return text.starts_with('#') && (text.size() == 4 || text.size() == 7 || text.size() == 9) &&
           text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos;
}

Colour parse_colour(const std::string& text) {
    // Palette entries need exactly six digits. Checking them first means that the conversion below
    // meets only hex digits: "#ff8000" gives 1, about 0.5 and 0.
    if (!is_hex_colour(text) || text.size() != 7) fail("expected #rrggbb, not \"{}\"", text);
    const auto channel = [&](size_t start) { return std::stoi(text.substr(start, 2), nullptr, 16) / 255.0; };
    return {channel(1), channel(3), channel(5)};
}

Colour lightened(const Colour& colour, double share) {
    // A share of 0 keeps the colour and 1 makes it white; 0.38 lifts a channel of 0.5 to 0.69.
    const auto channel = [share](double value) { return std::lerp(value, 1.0, share); };
    return {channel(colour.red), channel(colour.green), channel(colour.blue)};
}

// The power makes a colour richer where plain darkening would make it grey; the tint warms it.
Colour deepened(const Colour& colour, double power, const Colour& tint) {
    // Channels lie in 0..1, where a power above 1 lowers weak ones the most. At 1.4, 0.8 becomes
    // 0.73 but 0.2 becomes 0.1, so they move apart.
    return {std::pow(colour.red, power) * tint.red, std::pow(colour.green, power) * tint.green,
            std::pow(colour.blue, power) * tint.blue};
}

double brightness(const Colour& colour) {
    // The weights add up to 1, so black gives 0 and white 1.
    return 0.3 * colour.red + 0.6 * colour.green + 0.1 * colour.blue;
}

}  // namespace

std::string Colour::hex() const {
    // A channel must lie in 0..1, or it would not fit its two digits.
    const auto byte = [](double value) { return std::lround(value * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(red), byte(green), byte(blue));
}

Palette::Palette(const std::filesystem::path& file) {
    for (const Line& line : read_lines(file)) {
        at(line.place, [&] {
            const Words parts = words(line.text);
            if (parts.size() != 2) fail("expected a name and #rrggbb");
            const std::string& name = parts[0];
            const Colour colour = parse_colour(parts[1]);
            // A repeated name fails before the tones of the first are overwritten.
            if (!colours_.emplace(name, colour).second) fail("{} is there twice", name);
            tones_[name] = tones_[name + "-flat"] = colour.hex();
            tones_[name + "-light"] = lightened(colour, 0.38).hex();
            tones_[name + "-pale"] = lightened(colour, 0.7).hex();
            tones_[name + "-dark"] = deepened(colour, 1.4, {0.88, 0.83, 0.83}).hex();
        });
    }
}

std::string Palette::plain(std::string_view name) const {
    // Hex text is returned as it is, including the short and eight-digit forms that a palette
    // entry may not have.
    if (is_hex_colour(name)) return std::string(name);
    const auto tone = tones_.find(name);
    if (tone == tones_.end()) fail("unknown colour \"{}\"", name);
    return tone->second;
}

std::optional<Gradient> Palette::gradient(std::string_view name) const {
    const auto found = colours_.find(name);
    // Hex text and derived tones such as "-light" have no entry of their own here, so the caller
    // gets nothing instead of an error.
    if (found == colours_.end()) return std::nullopt;
    // The share of white runs from 0.04 for black to 0.36 for white; a brightness of 0.5 gives
    // 0.2.
    const Colour& colour = found->second;
    // A dark colour takes less white, or it would look dusty.
    return Gradient{lightened(colour, 0.04 + 0.32 * brightness(colour)), colour,
                    deepened(colour, 1.2, {0.98, 0.95, 0.94})};
}

}  // namespace bake
