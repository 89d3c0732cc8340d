/*
 * Moves a swarm of short-lived particles and draws each as one quad. Every frame `advance` ages
 * and moves the living, removes the dead and then lets `emit` add new ones; `draw` works out size,
 * colour and fading from age over life. Emission ends on `stop` or when the duration is reached,
 * and the living particles play out. Without a recipe `restart` does nothing, so the system stays
 * inactive and empty.
 */
#include "engine/particles/particles.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/chance.h"
#include "engine/scene/draw_list.h"

namespace engine {
namespace {

constexpr float MostParticles = 1000;

// A length of 0 means no ramp: no share of 0 or more is below it, so nothing is divided by zero.
float ramp(float share, float length) {
    return share < length ? share / length : 1;
}

}  // namespace

Particles::Particles(const std::string& path, Positioning positioning)
    : recipe_(assets().particles(path)), positioning_(positioning), dice_(random_int(1, INT_MAX)) {
    if (!recipe_) return;
    image_ = assets().image(recipe_->texture);
    // As many as can live at once: a burst of 10, a rate of 50 and a life of 1 ± 0.5 give 10 + 75
    // + 1 = 86. The reserved capacity is also the limit in `emit`, so the vector never
    // reallocates.
    const float most = recipe_->burst + recipe_->rate * (recipe_->life.middle + recipe_->life.spread) + 1;
    particles_.reserve(static_cast<std::size_t>(std::clamp(most, 1.0F, MostParticles)));
}

void Particles::restart() {
    if (!recipe_) return;
    particles_.clear();
    active_ = true;
    age_ = 0;
    // The burst is only owed here; the next `emit` pays it out.
    owed_ = recipe_->burst;
}

void Particles::restart_unless_active() {
    if (!active_) restart();
}

float Particles::roll() {
    dice_ = dice_ * 1664525U + 1013904223U;
    // The upper 24 bits fit a float exactly, so the result may be 0 but stays below 1.
    return static_cast<float>(dice_ >> 8) / (1 << 24);
}

// Life is kept at 0.01 or more because `draw` divides by it. The paint is rolled for even when
// `start_colour` overrides it, so the later rolls do not depend on that choice.
Particles::Particle Particles::spawn(Vec2 birthplace) {
    const ParticleRecipe& recipe = *recipe_;
    const float heading = vary(recipe.angle) * RadiansPerDegree;
    const auto pick = static_cast<std::size_t>(roll() * static_cast<float>(recipe.paints.size()));
    return {.birthplace = birthplace,
            .position = {vary(recipe.x), vary(recipe.y)},
            .velocity = Vec2{std::cos(heading), std::sin(heading)} * vary(recipe.speed),
            .age = 0,
            .life = std::max(vary(recipe.life), 0.01F),
            .size = vary(recipe.size),
            .turn = vary(recipe.turn),
            .spin = vary(recipe.spin),
            .paint = start_colour ? ParticleRecipe::Paint{*start_colour} : recipe.paints[pick % recipe.paints.size()]};
}

void Particles::emit(float seconds) {
    // Fractions carry over: at a rate of 30 and 60 frames a second, 0.5 is owed per frame and a
    // particle comes every second frame.
    owed_ += recipe_->rate * seconds;
    const Vec2 here = to_world({});
    while (owed_ >= 1 && particles_.size() < particles_.capacity()) {
        particles_.push_back(spawn(here));
        owed_ -= 1;
    }
    // Whole particles that found no room are dropped, not saved up for a later flood.
    owed_ -= std::floor(owed_);
    age_ += seconds;
    // Tested after emitting, so a duration of 0 still lets the burst out.
    if (recipe_->duration >= 0 && age_ >= recipe_->duration) active_ = false;
}

void Particles::advance(float seconds) {
    if (!active_ && particles_.empty()) return;
    // The clamp keeps drag from reversing the motion in a long frame: a drag of 3 over 0.5 seconds
    // would give -0.5, and becomes 0.
    const float kept_speed = std::clamp(1 - recipe_->drag * seconds, 0.0F, 1.0F);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept_speed + recipe_->gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.turn += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    // After the removal, so that freed places can be filled at once, and new particles are first
    // drawn unmoved.
    if (active_) emit(seconds);
}

void Particles::draw(DrawList& list, const Transform& world, std::uint8_t alpha) {
    if (!image_) return;
    // One unit wide with the picture's proportions, so a particle's size is its width.
    const Rect unit = Rect::around({}, {1, image_->size.height / image_->size.width});
    for (const Particle& particle : particles_) {
        const float share = particle.age / particle.life;
        const ParticleRecipe::Paint from = particle.paint;
        const ParticleRecipe::Paint to = recipe_->end_paint.value_or(from);
        const auto mix = [share](float a, float b) { return a + (b - a) * share; };
        const Colour tone{to_byte(mix(from.colour.r, to.colour.r)), to_byte(mix(from.colour.g, to.colour.g)),
                          to_byte(mix(from.colour.b, to.colour.b))};
        const float fading = ramp(share, recipe_->fade_in) * ramp(1 - share, recipe_->fade_out);

        Transform space = world;
        // Only the origin is swapped; the system's current rotation and scale still apply to free
        // particles.
        if (positioning_ == Positioning::Free) space.origin = particle.birthplace;
        list.add({.image = image_.get(),
                  .area = unit,
                  .colour = tone * colour,
                  .alpha = to_byte(mix(from.alpha, to.alpha) * fading * static_cast<float>(alpha) / 255),
                  .additive = recipe_->additive},
                 space * Transform::of(particle.position, particle.turn, particle.size * mix(1, recipe_->growth)));
    }
}

}  // namespace engine
