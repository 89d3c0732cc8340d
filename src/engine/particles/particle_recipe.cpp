/*
 * Turns the XML text of a property list into a ParticleRecipe. The document is parsed once into a
 * map from each key to the node after it, and the recipe is then filled through typed readers.
 * Absent numbers fall back to a default, while broken XML, numbers or colours throw, so a caller
 * gets a whole recipe or an exception.
 */
#include "engine/particles/particle_recipe.h"

#include <charconv>
#include <cmath>
#include <map>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

// The nodes in `values_` are handles into `document_` and own nothing, so both must live equally
// long. Looking up an absent key adds an empty node, which reads as empty text and a false flag.
class Dictionary {
public:
    explicit Dictionary(const std::string& text) {
        const pugi::xml_parse_result parsed = document_.load_buffer(text.data(), text.size());
        if (!parsed) throw std::runtime_error(parsed.description());
        for (const pugi::xml_node key : document_.child("plist").child("dict").children("key")) {
            values_[key.child_value()] = key.next_sibling();
        }
    }

    std::string text(const std::string& key) { return values_[key].child_value(); }
    bool flag(const std::string& key) { return std::string_view(values_[key].name()) == "true"; }

    float number(const std::string& key, float otherwise = 0) {
        if (!values_[key]) return otherwise;
        const std::string digits = text(key);
        float value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // Parsing stops at the first character that does not fit, so "12px" is refused for what
        // follows the 12. The comparison is negated so that NaN fails it too.
        if (error != std::errc{} || *end != '\0' || !(std::abs(value) <= 1e6)) {
            throw std::runtime_error(key + " is not a usable number");
        }
        return value;
    }

    // `life` and `lifeSpread` make one pair. The spread loses its sign, so middle + spread is the
    // upper end of the range.
    ParticleRecipe::Varied varied(const std::string& key) { return {number(key), std::abs(number(key + "Spread"))}; }

private:
    pugi::xml_document document_;
    std::map<std::string, pugi::xml_node> values_;
};

ParticleRecipe::Paint parse_paint(const std::string& text) {
    // "#rrggbb" gets "ff" appended and is opaque.
    const std::string hex = text.size() == 7 ? text + "ff" : text;
    std::uint32_t rgba = 0;
    if (hex.size() != 9 || hex[0] != '#' || *std::from_chars(&hex[1], hex.data() + 9, rgba, 16).ptr != '\0') {
        throw std::runtime_error(text + " is not a colour");
    }
    // "#ff800040" gives red 255, green 128, blue 0 and alpha 64.
    const auto byte = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return {{byte(24), byte(16), byte(8)}, byte(0)};
}

}  // namespace

ParticleRecipe parse_particle_recipe(const std::string& text) {
    Dictionary file(text);
    ParticleRecipe recipe;
    recipe.texture = file.text("texture");
    if (recipe.texture.empty()) throw std::runtime_error("names no texture");

    recipe.duration = file.number("duration");
    recipe.rate = std::max(file.number("rate"), 0.0F);
    recipe.burst = std::max(file.number("burst"), 0.0F);
    recipe.life = file.varied("life");
    recipe.x = file.varied("x");
    recipe.y = file.varied("y");
    recipe.angle = file.varied("angle");
    recipe.speed = file.varied("speed");
    recipe.size = file.varied("size");
    recipe.turn = file.varied("turn");
    recipe.spin = file.varied("spin");
    recipe.gravity = {file.number("gravityX"), file.number("gravityY")};
    recipe.drag = file.number("drag");
    // Checked before the next line divides by it. A size of 20 with an `endSize` of 5 gives a
    // growth of 0.25; without `endSize` the growth is 1.
    if (!(recipe.size.middle > 0)) throw std::runtime_error("has no size");
    recipe.growth = file.number("endSize", recipe.size.middle) / recipe.size.middle;
    recipe.fade_in = file.number("fadeIn");
    recipe.fade_out = file.number("fadeOut");
    recipe.additive = file.flag("additive");

    std::istringstream colours(file.text("colour"));
    for (std::string one; std::getline(colours >> std::ws, one, ',');) recipe.paints.push_back(parse_paint(one));
    // There is at least one paint from here on; spawning takes a remainder by their number.
    if (recipe.paints.empty()) recipe.paints.emplace_back();
    if (const std::string end = file.text("endColour"); !end.empty()) recipe.end_paint = parse_paint(end);
    return recipe;
}

}  // namespace engine
