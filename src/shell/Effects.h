// The praise, bursts, frame animations and beats of motion that all screens share. A repeat count may be Endless.
#pragma once

#include "shell/BridgeClass.h"
#include "shell/Prelude.h"

namespace game {

// One of five voices of praise.
void Appriciation();

inline void Vibrate(int milliseconds) {
    BridgeClass::Vibrate(milliseconds);
}

// A burst with its sound, which removes itself: stars falling at the end of an activity, or a finished tool's.
inline constexpr bool Falling_Stars = true;
inline constexpr bool Plain_Burst = false;
void Particle(Node& parent, Vec2 position, double wait, bool star, int z);

// Starts a particle system after a wait, and leaves it in place.
enum class Particle_Sound { Tool = 1, Cheer = 2, None = 4 };
Particles& Particle_Use(Node& parent, const std::string& file, double wait, Vec2 position, int z = 2,
                        Particle_Sound with = Particle_Sound::None);

// Shows the pictures `prefix` + number + ".png", skipping those that do not exist.
void Frame_Animation_WO_SOUND(Sprite& sprite, double wait, int first, int last, const std::string& prefix, int times,
                              double seconds_a_frame);
void Reverse_Frame_Animation(Sprite& sprite, double wait, int first, int last, const std::string& prefix, int times,
                             double seconds_a_frame);

// Unlike those two, these skip no frame, so that a missing picture is reported.
Action Frames(double seconds_a_frame, const std::string& prefix, int first, int last);
Action Frames(double seconds_a_frame, const char* pattern, std::initializer_list<int> numbers);

// Has large pictures decoded ahead, so that no frame waits when they are swapped in.
void Preload_Pictures(std::initializer_list<std::string> files);

// Pulses around the scale that the node has now.
void Scale_In_out(Node& node, double wait, int times);
void Jelly_effect(Node& node, double wait, int times);

// A button's dip under the finger: 0.1 smaller and back, each in `seconds`.
Action Press(double seconds, double rest_scale);
// One round of rocking: to `degrees` and to its opposite, each in `seconds`.
Action Rock(double seconds, double degrees);
// One round of swaying: there and back, each in `seconds`.
Action Sway(double seconds, Vec2 by);
// A thing that waits hidden beside the screen springs in, or draws back and leaves.
Action Slide_In(double seconds, Vec2 way);
Action Slide_Out(double seconds, Vec2 way);
// For the dimmer behind a popup. Each lasts as long as the popup takes to spring.
inline constexpr int Dimmed = 200;
Action Dim();
Action Brighten();
// Marks where the held thing belongs: between a dark grey and a light one, without end.
Action Flashing(std::uint8_t darkest);
// Eyelids: hidden for `open` seconds and shown for `shut`, without end.
Action Blinking(double open, double shut);

}  // namespace game
