// A particle system. It is made stopped; `restart` sets it going.
#pragma once

#include <optional>
#include <vector>

#include "engine/assets/image.h"
#include "engine/particles/particle_recipe.h"
#include "engine/scene/node.h"

namespace engine {

// Free particles stay where they were emitted; grouped ones move with the system.
enum class Positioning { Free, Grouped };

class Particles : public Node {
public:
    explicit Particles(const std::string& path, Positioning positioning = Positioning::Free);

    // In place of the file's colours.
    std::optional<Colour> start_colour;

    // Drops the living particles and emits anew.
    void restart();
    void restart_unless_active();
    // The living particles live on.
    void stop() { active_ = false; }
    bool active() const { return active_; }
    // Negative: until stopped.
    double duration() const { return recipe_ ? recipe_->duration : 0; }

protected:
    void advance(float seconds) override;
    void draw(DrawList& list, const Transform& world, std::uint8_t alpha) override;

private:
    struct Particle {
        Vec2 birthplace;  // of the system, in the world
        Vec2 position, velocity;
        float age, life, size, turn, spin;
        ParticleRecipe::Paint paint;
    };

    void emit(float seconds);
    Particle spawn(Vec2 birthplace);
    float roll();
    float vary(ParticleRecipe::Varied value) { return value.middle + value.spread * (2 * roll() - 1); }

    std::shared_ptr<const ParticleRecipe> recipe_;
    std::shared_ptr<Image> image_;
    Positioning positioning_;
    std::vector<Particle> particles_;
    std::uint32_t dice_;  // its own, so that how many particles fly never changes the game's draws
    bool active_ = false;
    float age_ = 0;
    float owed_ = 0;
};

}  // namespace engine
