/*
 * Renders a note one sample at a time. Overtones and darkened noise make a source, the bands
 * filter it side by side, and an envelope shapes the sum before it is scaled to its peak. Phase,
 * noise and filters carry their state along, so the samples must be made in order.
 */
#include "bake/sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/support/mistake.h"

namespace bake {
namespace {

using std::numbers::pi;

// Overtones above this would be shrill.
constexpr double Highest_Overtone = 6000;

double value_at(const Contour& contour, double share, double otherwise) {
    if (contour.empty()) return otherwise;
    const double place = share * static_cast<double>(contour.size() - 1);
    const auto index = static_cast<size_t>(place);
    if (index + 1 >= contour.size()) return contour.back();
    const double part = place - static_cast<double>(index);
    // The weight is flat at both ends, so a glide has no kink at its points. Of 100, 200 and 400,
    // a share of 0.125 lies a quarter of the way to 200; the weight is 0.156 and the value about
    // 116.
    return std::lerp(contour[index], contour[index + 1], part * part * (3 - 2 * part));
}

// A band-pass filter that stays stable while its centre moves.
class Resonator {
public:
    // The two fields are the filter's memory, so each band needs its own resonator. The tangent
    // grows without bound towards half the sample rate, hence the check on `centre`. A higher
    // `sharpness` narrows the band.
    double pass(double input, double centre, double sharpness) {
        if (centre <= 0 || 2 * centre >= Sample_Rate) fail("a band cannot lie at {:g} hertz", centre);
        const double step = std::tan(pi * centre / Sample_Rate);
        const double band = (first_ + step * (input - second_)) / (1 + step * (step + 1 / sharpness));
        first_ = 2 * band - first_;
        second_ += 2 * step * band;
        return band;
    }

private:
    double first_ = 0;
    double second_ = 0;
};

// Overtones thin out towards the limit, so that one crossing it in a glide does not click.
double audible(double frequency) {
    // Full up to 4500 hertz, half at 5250 and silent from 6000.
    return std::clamp((Highest_Overtone - frequency) / 1500, 0.0, 1.0);
}

double tone(const Note& note, double phase, double pitch, double time) {
    double sum = 0;
    for (const auto& [ratio, strength] : note.partials) {
        // In a struck thing the overtones die first.
        const double left = note.decay > 0 ? std::exp(-time * (ratio - 1) / (2 * note.decay)) : 1;
        sum += strength * left * audible(pitch * ratio) * std::sin(phase * ratio);
    }
    // Each overtone is weaker by its number, and the sum stops at 24 or at the limit: a pitch of
    // 1000 hertz gets five.
    for (int n = 1; note.buzz > 0 && n <= 24 && n * pitch < Highest_Overtone; ++n)
        sum += note.buzz * audible(pitch * n) * std::sin(phase * n) / n;
    return sum;
}

double loudness(const Note& note, double time) {
    // Overlapping fades keep an even level: two noises add by power, two tones by amplitude.
    const double edge = std::sin(pi / 2 * std::min({time / note.attack, (note.length - time) / note.release, 1.0}));
    const double fade = note.hiss >= 1 ? edge : edge * edge;
    // Flutter starts at its deepest: a depth of 0.4 leaves 0.6 at time 0 and all of it half a turn
    // later.
    const double dip = note.flutter.depth * (1 + std::cos(2 * pi * note.flutter.rate * time)) / 2;
    const double left = note.decay > 0 ? std::exp(-time / note.decay) : 1;
    return fade * left * (1 - dip) * value_at(note.swell, time / note.length, 1);
}

}  // namespace

// The standard fixes the numbers of mt19937 but not how its distributions use them, so the scaling
// is done here.
double chance(std::mt19937& random) {
    return 2.0 * static_cast<double>(random()) / std::mt19937::max() - 1;
}

Samples synthesise(const Note& note, std::mt19937& random) {
    Samples samples(static_cast<size_t>(note.length * Sample_Rate));
    std::vector<Resonator> resonators(note.bands.size());
    double phase = 0;
    double noise = 0;
    // Just above zero, so that a silent note is not divided by zero.
    float peak = 1e-9F;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / Sample_Rate;
        const double share = time / note.length;
        const double semitones =
            value_at(note.bend, share, 0) + note.vibrato.depth * std::sin(2 * pi * note.vibrato.rate * time);
        const double pitch = note.pitch * std::exp2(semitones / 12);
        // Adding up the phase lets the pitch glide without jumps. It is not wrapped at a full
        // turn, as that would make partials with a fractional ratio click.
        phase += 2 * pi * pitch / Sample_Rate;
        noise = std::lerp(noise, chance(random), 0.25);  // darker than white noise, and softer to the ear
        const double source = tone(note, phase, pitch, time) + 4 * note.hiss * noise;

        // Without bands the source passes unfiltered; with them only their sum is heard.
        double shaped = resonators.empty() ? source : 0;
        for (size_t band = 0; band < resonators.size(); ++band)
            shaped += resonators[band].pass(source, value_at(note.bands[band], share, 0), note.sharpness);
        samples[i] = static_cast<float>(shaped * loudness(note, time));
        peak = std::max(peak, std::abs(samples[i]));
    }
    for (float& sample : samples) sample /= peak;
    return samples;
}

}  // namespace bake
