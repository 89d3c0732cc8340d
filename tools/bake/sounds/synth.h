// One note, with the moving pitch and resonances that make a mew or a whoosh and that sox cannot give.
#pragma once

#include <random>
#include <vector>

namespace bake {

constexpr int Sample_Rate = 44100;
using Samples = std::vector<float>;

// Values spread evenly over a note's length.
using Contour = std::vector<double>;

struct Partial {
    double ratio = 1;
    double strength = 1;
};

struct Wobble {
    double rate = 0;
    double depth = 0;
};

// docs/assets.md describes the fields, under the same names.
struct Note {
    std::vector<Partial> partials;
    double buzz = 0;
    double hiss = 0;
    double pitch = 440;
    Contour bend;
    Wobble vibrato;
    std::vector<Contour> bands;
    double sharpness = 1;
    double length = 0;
    double attack = 0.004;
    double release = 0.02;
    double decay = 0;
    Contour swell;
    Wobble flutter;
};

// Uniform in -1..1, and the same with every standard library.
double chance(std::mt19937& random);

// The note at a peak of 1, so that gains mean the same for every timbre.
Samples synthesise(const Note& note, std::mt19937& random);

}  // namespace bake
