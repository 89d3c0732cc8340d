// What a particle file says. docs/assets.md describes the keys.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

struct ParticleRecipe {
    struct Varied {
        float middle = 0;
        float spread = 0;
    };
    struct Paint {
        Colour colour;
        std::uint8_t alpha = 255;
    };

    std::string texture;
    float duration = 0;  // negative: until stopped
    float rate = 0;
    float burst = 0;
    Varied life, x, y, angle, speed, size, turn, spin;
    Vec2 gravity;
    float drag = 0;
    float growth = 1;  // the end size over the start size
    std::vector<Paint> paints;
    std::optional<Paint> end_paint;
    float fade_in = 0;
    float fade_out = 0;
    bool additive = false;
};

// Throws if the text is not a particle property list.
ParticleRecipe parse_particle_recipe(const std::string& text);

}  // namespace engine
