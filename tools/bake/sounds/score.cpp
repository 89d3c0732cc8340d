/*
 * Turns the text of a recipe into samples. Each layer's words are read into a note with its tune
 * and repeats, or into speech; the tune becomes timed strokes, each stroke a synthesised note, and
 * a track sums them all. The layers share one random generator, so their order and the order of
 * draws within them decide the exact sound. Levelling is a separate step on the finished samples.
 */
#include "bake/sounds/score.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "bake/support/text.h"

namespace bake {
namespace {

// `at` is in seconds from the start of the sound, while `step` is in beats and scales the steps of
// the tune.
struct Layer {
    Note note;
    std::string speech;
    Words tune;
    double step = 1;
    Words figure;
    double at = 0;
    double gain = 1;

    // `every` is in seconds, and 0 stands for the length of the phrase. `scatter` is a share of
    // `every`, and `vary` is in semitones; both swing either way.
    struct {
        double times = 1;
        double every = 0;
        double scatter = 0;
        double vary = 0;
    } repeat;
};

// Times are in seconds from the start of the phrase. A `held` of 0 means that the tune sets no
// length.
struct Stroke {
    double at = 0;
    double pitch = 0;
    double held = 0;
};

struct Phrase {
    std::vector<Stroke> strokes;
    double length = 0;
};

// Fills the two fields in their declared order: as a Partial, "2:0.5" has ratio 2 and strength
// 0.5.
template <typename Pair>
Pair number_pair(const std::string& text) {
    const auto [first, second] = cut(text, ':');
    return {number(first), number(second)};
}

template <typename Read>
auto list(const std::string& text, Read read) {
    std::vector<decltype(read(text))> values;
    for (const auto& piece : split(text, ',')) values.push_back(read(piece));
    return values;
}

// A key replaces what was there, so a word after an instrument's name overrides that instrument's
// setting.
void set_key(Layer& layer, const std::string& word) {
    Note& note = layer.note;
    const std::map<std::string, double*> numbers = {
        {"buzz", &note.buzz},           {"hiss", &note.hiss},           {"pitch", &note.pitch},
        {"sharpness", &note.sharpness}, {"length", &note.length},       {"attack", &note.attack},
        {"release", &note.release},     {"decay", &note.decay},         {"at", &layer.at},
        {"gain", &layer.gain},          {"times", &layer.repeat.times}, {"scatter", &layer.repeat.scatter},
        {"every", &layer.repeat.every}, {"vary", &layer.repeat.vary},   {"step", &layer.step}};
    const auto contour = [](const std::string& text) { return list(text, number); };
    const auto [key, value] = cut(word, '=');
    if (const auto found = numbers.find(key); found != numbers.end())
        *found->second = number(value);
    else if (key == "partials")
        note.partials = list(value, number_pair<Partial>);
    else if (key == "bend")
        note.bend = contour(value);
    else if (key == "swell")
        note.swell = contour(value);
    else if (key == "vibrato")
        note.vibrato = number_pair<Wobble>(value);
    else if (key == "flutter")
        note.flutter = number_pair<Wobble>(value);
    else if (key == "figure")
        layer.figure = split(value, ',');
    else if (key == "band") {
        // "300,600&2000" makes two bands, one gliding from 300 to 600 hertz and one staying at
        // 2000.
        note.bands.clear();
        for (const auto& band : split(value, '&')) note.bands.push_back(contour(band));
    } else
        fail("unknown key: \"{}\"", word);
}

// An instrument is left out of its own reading, so that a circle of them is an error and no endless descent.
void read_layer(Layer& layer, const std::string& text, Instruments instruments) {
    const Words all = words(text);
    for (auto word = all.begin(); word != all.end(); ++word) {
        // `play` and `say` take all the words that remain. Inside an instrument they end only its
        // own reading, and the layer that named it reads on. Bar lines are dropped from a tune.
        if (*word == "play") {
            std::remove_copy(word + 1, all.end(), std::back_inserter(layer.tune), "/");
            return;
        }
        if (*word == "say") {
            layer.speech = join({word + 1, all.end()});
            return;
        }
        // Extracting changes this call's own copy of the map, so naming an instrument twice in one
        // text fails too, while an instrument may still be shared by two others.
        if (word->find('=') != std::string::npos)
            set_key(layer, *word);
        else if (const auto named = instruments.extract(*word))
            read_layer(layer, named.mapped(), instruments);
        else
            fail("unknown instrument: \"{}\"", *word);
    }
}

// "A4", "F#5" or "Bb3", in hertz.
double pitch_of(const std::string& name) {
    // The position in this string is the number of semitones above C: 0 for C, 4 for E, 5 for F, 9
    // for A.
    const size_t letter = std::string_view("C D EF G A B").find(name[0]);
    if (letter == std::string_view::npos || name.size() < 2) fail("not a note: \"{}\"", name);
    const int shift = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const double octave = number(name.substr(shift == 0 ? 1 : 2));
    // Octave 4 and A give 440. "Bb3" has letter 11, shift -1 and octave 3, so the exponent is -1 +
    // 1/12, about 233 hertz.
    return 440 * std::exp2(octave - 4 + (static_cast<int>(letter) + shift - 9) / 12.0);
}

// How much higher than its root a degree of the major or minor scale is.
double ratio_of(const std::string& degree, bool minor) {
    constexpr std::array Major_Scale = {0, 2, 4, 5, 7, 9, 11};
    constexpr std::array Minor_Scale = {0, 2, 3, 5, 7, 8, 10};
    if (number(degree) < 1) fail("not a degree: \"{}\"", degree);
    // Degrees count from 1 and run on past the octave: 10 gives one octave and rest 2, which in
    // major is 12 + 4 semitones.
    const auto [octaves, rest] = std::div(static_cast<int>(number(degree)) - 1, 7);
    return std::exp2(octaves + (minor ? Minor_Scale : Major_Scale).at(static_cast<size_t>(rest)) / 12.0);
}

// Each note of the tune is the root of a chord that the figure breaks up; a plain melody has the figure "1".
Phrase phrase_of(const Layer& layer, double beat) {
    // Without a tune there is one stroke at the note's own pitch. The phrase then has length 0, so
    // `every` must space any repeats.
    if (layer.tune.empty()) return {.strokes = {{0, layer.note.pitch, 0}}};
    const Words figure = layer.figure.empty() ? Words{"1"} : layer.figure;
    Phrase phrase;
    for (const auto& word : layer.tune) {
        auto [name, steps] = cut(word.find(':') == std::string::npos ? word + ":1" : word, ':');
        const bool minor = name.ends_with('m');
        if (minor) name.pop_back();
        // The figure divides the time of its chord evenly: "Am:2" at a step of 1 and a beat of 0.5
        // seconds, with a figure of four, holds each part for 0.25 seconds.
        const double held = number(steps) * layer.step * beat / static_cast<double>(figure.size());
        for (const auto& together : figure) {
            // A rest in the tune or the figure adds no stroke but still takes its time. Degrees
            // joined by '&' start together.
            if (name != "-" && together != "-")
                for (const auto& degree : split(together, '&'))
                    phrase.strokes.push_back({phrase.length, pitch_of(name) * ratio_of(degree, minor), held});
            phrase.length += held;
        }
    }
    return phrase;
}

// In a loop, what runs past the end comes in again at the start, so the join cannot be heard.
class Track {
public:
    // A loop has its full length from the start and never grows; any other track starts empty.
    explicit Track(double loop) : looping_(loop > 0), samples_(count(loop)) {}

    void add(const Samples& part, double at, double gain) {
        const size_t start = count(at);
        // After growing, the whole part fits, so the modulo wraps only in a loop. There, 300
        // samples added at 44000 of 44100 put 100 at the end and 200 at the start.
        if (!looping_) samples_.resize(std::max(samples_.size(), start + part.size()));
        for (size_t i = 0; i < part.size(); ++i)
            samples_[(start + i) % samples_.size()] += part[i] * static_cast<float>(gain);
    }

    Samples take() { return std::move(samples_); }

private:
    static size_t count(double seconds) {
        // Scatter can pull a first round to before the start; it is then held at 0.
        return static_cast<size_t>(std::lround(std::max(seconds, 0.0) * Sample_Rate));
    }

    bool looping_;
    Samples samples_;
};

// Fits the layer's note to one stroke. The bands follow `ratio`, the variation of a repeat, but
// not the pitch of the tune. A length set in the recipe wins, then the decay, then the time held,
// then the loop.
Note note_for(const Layer& layer, const Stroke& stroke, double ratio, double loop) {
    Note note = layer.note;
    note.pitch = stroke.pitch * ratio;
    for (auto& band : note.bands)
        for (double& centre : band) centre *= ratio;
    if (note.length > 0) return note;
    // After six decays about 0.25% of the note is left, so a decay of 0.5 seconds gives 3 seconds.
    // A held note instead runs on for half its release.
    if (note.decay > 0)
        note.length = 6 * note.decay;
    else if (stroke.held > 0)
        note.length = stroke.held + note.release / 2;
    else if (loop > 0) {
        // A steady layer outlasts the loop by its release. The track wraps that tail round, so it
        // fades out just as the attack fades in.
        note.attack = note.release = 0.1;
        note.length = loop + note.release;
    } else
        fail("a layer needs a length or a decay");
    return note;
}

void play(const Layer& layer, const SoundSettings& settings, Track& track, std::mt19937& random) {
    const double loop = settings.loop * settings.beat;
    const Phrase phrase = phrase_of(layer, settings.beat);
    // These are copies, since a loop may replace `times` and `every` for this call.
    auto [times, every, scatter, vary] = layer.repeat;
    if (every == 0) every = phrase.length;
    // In a loop a tune repeats until the loop is full, whatever `times` says. A loop of 8 seconds
    // takes 4 rounds of 2 seconds, but 3 seconds would round to 3 rounds, or 9 seconds, and fail.
    if (loop > 0 && phrase.length > 0) {
        times = std::round(loop / every);
        if (std::abs(times * every - loop) > 0.001)
            fail("a tune of {:g} beats does not fit the loop", every / settings.beat);
    }
    std::map<std::pair<double, double>, Samples> played;  // a tune has many notes but few different ones
    for (int round = 0; round < times; ++round) {
        // With a scatter of 0.1 and 2 seconds between rounds, a start moves by up to 0.2 seconds
        // and the gain drops by up to 10%. The draws are made even at 0, and swapping these lines
        // would change the sound.
        const double start = layer.at + (round + scatter * chance(random)) * every;
        const double ratio = std::exp2(vary * chance(random) / 12);
        const double gain = layer.gain * (1 - scatter * std::abs(chance(random)));
        for (const Stroke& stroke : phrase.strokes) {
            const Note note = note_for(layer, stroke, ratio, loop);
            // A new entry is empty, which marks it as not yet synthesised. A note that comes again
            // reuses the samples, noise included, and draws nothing more.
            Samples& samples = played[{note.pitch, note.length}];
            if (samples.empty()) samples = synthesise(note, random);
            track.add(samples, start + stroke.at, gain);
        }
    }
}

}  // namespace

SoundSettings read_sound_settings(const std::string& text) {
    SoundSettings settings;
    // The pointers lead into `settings`, so a key that is absent keeps its default.
    const std::map<std::string, double*> keys = {
        {"beat", &settings.beat}, {"loop", &settings.loop}, {"room", &settings.room}, {"level", &settings.level}};
    for (const auto& word : words(text)) {
        const auto [key, value] = cut(word, '=');
        if (!keys.contains(key)) fail("unknown setting: \"{}\"", word);
        *keys.at(key) = number(value);
    }
    return settings;
}

Samples mix_layers(const std::string& layers, const SoundSettings& settings, const Instruments& instruments,
                   const Speaker& speak) {
    Track track(settings.loop * settings.beat);
    std::mt19937 random;  // NOLINT(cert-msc32-c,cert-msc51-cpp): every bake must give the same sound
    for (const auto& text : split(layers, '+')) {
        Layer layer;
        read_layer(layer, text, instruments);
        // Speech uses only the layer's pitch, `at` and `gain`; its other settings have no effect.
        if (layer.speech.empty())
            play(layer, settings, track, random);
        else
            track.add(speak(layer.speech, layer.note.pitch), layer.at, layer.gain);
    }
    return track.take();
}

void even_out(Samples& samples, double level) {
    constexpr size_t Moment = Sample_Rate / 5;
    constexpr double Usual_Level = -20;
    constexpr double Highest_Peak = 0.84;  // MP3 coding overshoots a little
    double energy = 0;
    double loudest = 0;
    double peak = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double sample = samples[i];
        // Dropping the sample that leaves the window keeps `energy` the sum over the last fifth of
        // a second without adding it up anew. A shorter sound is still divided by the full window,
        // so it counts as quieter.
        const double past = i >= Moment ? samples[i - Moment] : 0;
        energy += sample * sample - past * past;
        loudest = std::max(loudest, energy / Moment);
        peak = std::max(peak, std::abs(sample));
    }
    // An empty sound ends here too, before anything is divided by its peak.
    if (peak == 0) fail("the sound is silent");
    // The smaller gain wins. At level 0 the target is 0.1: a loudest mean square of 0.04 is a
    // level of 0.2, so the gain is 0.5 unless the peak allows less.
    const double gain = std::min(std::pow(10, (Usual_Level + level) / 20) / std::sqrt(loudest), Highest_Peak / peak);
    for (float& sample : samples) sample *= static_cast<float>(gain);
}

}  // namespace bake
