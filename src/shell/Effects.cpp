/*
 * Two kinds of helper share this code. Some act on a node at once, adding a particle system or
 * running an animation on it; the others return an Action, which does nothing until a caller runs
 * it or builds it into a longer one. Waits are part of the actions, so no call blocks.
 */
#include "shell/Effects.h"

#include <algorithm>

namespace game {
namespace {

// Both ends count, and gaps close up: from 1 to 3 without a picture 2 gives pictures 1 and 3,
// shown directly after each other. If `first` is above `last`, the list is empty.
std::vector<std::string> Existing_Frames(const std::string& prefix, int first, int last) {
    std::vector<std::string> frames;
    for (int i = first; i <= last; ++i) {
        std::string file = prefix + numbered("%d.png", i);
        if (assets().exists(file)) frames.push_back(std::move(file));
    }
    return frames;
}

}  // namespace

void Appriciation() {
    constexpr std::array Praise{"Appriciation_Well_Done.mp3", "Appriciation_Superb.mp3", "Appriciation_perfect.mp3",
                                "Appriciation_good_job.mp3", "Appriciation_fantastic.mp3"};
    // Both bounds can be drawn, hence the - 1: the five voices have the indexes 0 to 4.
    play_sound(Praise[random_int(0, Praise.size() - 1)]);
}

void Particle(Node& parent, Vec2 position, double wait, bool star, int z) {
    const std::string file = star ? "fallingstar.plist" : numbered("Tool_Complete_%d.plist", random_int(1, 3));
    auto& burst = parent.add<Particles>({.z = z}, file);
    // Holding the burst by reference is sound because the burst itself runs this action, before
    // remove_self at the end.
    const auto start = [&burst] { burst.restart(); };
    // It is put in place before it starts, so that no particle appears elsewhere. The extra second
    // or two after its duration leaves time for the last particles.
    burst.run(delay(wait), place(position), start, sound(star ? "View_Done_Particle.mp3" : "tool_particle.mp3"),
              delay(burst.duration() + (star ? 1 : 2)), remove_self());
}

// Returns at once, before the wait is over, so a caller can still adjust the system before it
// starts. The parent holds it.
Particles& Particle_Use(Node& parent, const std::string& file, double wait, Vec2 position, int z, Particle_Sound with) {
    auto& system = parent.add<Particles>({.at = position, .z = z}, file);
    system.run(delay(wait), [&system, with] {
        system.restart();
        if (with == Particle_Sound::Tool) play_sound("tool_particle.mp3");
        if (with == Particle_Sound::Cheer) play_sound("cheer_star.mp3");
    });
    return system;
}

void Frame_Animation_WO_SOUND(Sprite& sprite, double wait, int first, int last, const std::string& prefix, int times,
                              double seconds_a_frame) {
    sprite.run(delay(wait), repeat(times, animate(seconds_a_frame, Existing_Frames(prefix, first, last))));
}

void Reverse_Frame_Animation(Sprite& sprite, double wait, int first, int last, const std::string& prefix, int times,
                             double seconds_a_frame) {
    std::vector<std::string> frames = Existing_Frames(prefix, first, last);
    // Turned round after the missing pictures have been dropped, so the gaps close up here just as
    // they do forwards.
    std::ranges::reverse(frames);
    sprite.run(delay(wait), repeat(times, animate(seconds_a_frame, frames)));
}

Action Frames(double seconds_a_frame, const std::string& prefix, int first, int last) {
    std::vector<std::string> frames;
    for (int number = first; number <= last; ++number) frames.push_back(prefix + numbered("%d.png", number));
    return animate(seconds_a_frame, frames);
}

Action Frames(double seconds_a_frame, const char* pattern, std::initializer_list<int> numbers) {
    std::vector<std::string> frames;
    for (const int number : numbers) frames.push_back(numbered(pattern, number));
    return animate(seconds_a_frame, frames);
}

void Preload_Pictures(std::initializer_list<std::string> files) {
    for (const std::string& file : files) assets().image(file);
}

void Scale_In_out(Node& node, double wait, int times) {
    // Read when called, not when the wait ends. Call this while the node has its normal scale: a
    // scale read in the middle of another pulse would become the one it returns to. The 0.1 is an
    // amount, not a share, so 0.5 dips to 0.4.
    const Scale rest = node.scale;
    node.run(delay(wait), repeat(times, scale_to(0.3, {rest.x - 0.1, rest.y - 0.1}), scale_to(0.3, rest)));
}

void Jelly_effect(Node& node, double wait, int times) {
    const Scale rest = node.scale;
    // Width and height change in opposite ways, so the node squeezes where Scale_In_out shrinks
    // it.
    node.run(delay(wait), repeat(times, scale_to(0.5, {rest.x - 0.1, rest.y + 0.1}), scale_to(0.5, rest)), delay(wait));
}

Action Press(double seconds, double rest_scale) {
    return sequence(scale_to(seconds, rest_scale - 0.1), scale_to(seconds, rest_scale));
}

// Ends tilted, not upright: with 10 degrees it stops at -10, and in a repeat the next swing covers
// 20. Whoever stops it has to straighten the node.
Action Rock(double seconds, double degrees) {
    return sequence(rotate_to(seconds, degrees), rotate_to(seconds, -degrees));
}

Action Sway(double seconds, Vec2 by) {
    return sequence(move_by(seconds, by), move_by(seconds, -by));
}

// Moves by a distance, not to a place, so Slide_Out needs the opposite vector to bring the thing
// back to where it waited.
Action Slide_In(double seconds, Vec2 way) {
    return sequence(show(), back_out(move_by(seconds, way)));
}

Action Slide_Out(double seconds, Vec2 way) {
    return sequence(back_in(move_by(seconds, way)), hide());
}

Action Dim() {
    return sequence(back_out(fade_to(0.2, Dimmed)), delay(0.3));
}

Action Brighten() {
    return sequence(fade_out(0.2), delay(0.3));
}

// Choose `darkest` below 150, the lighter grey, or the two swap roles. The tint is not restored
// when this is stopped.
Action Flashing(std::uint8_t darkest) {
    return forever(tint_to(0.2, {darkest, darkest, darkest}), tint_to(0.2, {150, 150, 150}));
}

// The first wait comes before any change, so the eyelids should be hidden when this starts.
Action Blinking(double open, double shut) {
    return forever(delay(open), show(), delay(shut), hide());
}

}  // namespace game
