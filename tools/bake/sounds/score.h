// A sound's recipe: layers of notes, repeats and spoken words, mixed into one run of samples.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "bake/sounds/synth.h"

namespace bake {

// Names for the starts of layers.
using Instruments = std::map<std::string, std::string>;

// Gives the words as spoken at a mean pitch in hertz.
using Speaker = std::function<Samples(const std::string& words, double pitch)>;

struct SoundSettings {
    double beat = 1;
    double loop = 0;  // in beats; 0 for a sound that ends
    double room = 0;
    double level = 0;
};

SoundSettings read_sound_settings(const std::string& text);
Samples mix_layers(const std::string& layers, const SoundSettings& settings, const Instruments& instruments,
                   const Speaker& speak);

// Brings every sound's loudest moment to the same loudness, plus `level` decibels, as far as it can without clipping.
void even_out(Samples& samples, double level);

}  // namespace bake
