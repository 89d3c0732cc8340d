/*
 * Mixes short scores into samples and measures them by pitch, peak and length instead of comparing
 * them with stored sounds. The helpers cut a stretch of time out of the samples, count its waves
 * or find its loudest moment, and the tolerances allow for what such measuring misses. The later
 * tests take the samples on through evening out, a room and MP3. Speech is compared with what the
 * flite program, which must be installed, says by itself.
 */
#include <fmt/format.h>
#include <glib.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>

#include "bake/sounds/score.h"
#include "bake/sounds/studio.h"
#include "bake/support/files.h"

namespace bake {
namespace {

// The instruments build on each other: ping is the sine with a decay. The one called echo names
// itself, for the test that such a circle is refused.
Samples mix(const std::string& settings, const std::string& layers) {
    const Instruments instruments = {{"sine", "partials=1:1"}, {"ping", "sine decay=0.2"}, {"echo", "echo"}};
    return mix_layers(layers, read_sound_settings(settings), instruments, {});
}

// Times are in seconds. The end is cut off first, so that from still counts from the start of the
// samples. The end must not lie beyond them, nor from after to: a span does not check.
std::span<const float> between(const Samples& samples, double from, double to) {
    return std::span(samples)
        .first(static_cast<size_t>(to * Sample_Rate))
        .subspan(static_cast<size_t>(from * Sample_Rate));
}

// Counts the passages from below zero to zero or above, one for each wave; silence gives 0. The
// count can be one off, which over 0.8 seconds is 1.25 Hz and stays within the tolerance of 2.
double hertz(std::span<const float> part) {
    int rises = 0;
    for (size_t i = 1; i < part.size(); ++i) rises += part[i - 1] < 0 && part[i] >= 0 ? 1 : 0;
    return 1.0 * rises * Sample_Rate / static_cast<double>(part.size());
}

// The lowest sample counts with its sign turned, as a wave may reach further down than up. The
// part must not be empty.
float peak(std::span<const float> part) {
    const auto [low, high] = std::ranges::minmax(part);
    return std::max(-low, high);
}

TEST(Sounds, NotesRestsAndChordsSoundAtTheirPitchAndTime) {
    // Two beats of 0.5 seconds make a step of one second. A4, a rest and Bb5 over two steps fill
    // the first four. The second layer starts at 4 seconds and plays the third and eighth degree
    // of each chord: C4 and A4 for A minor, then E4 and C5 for C major.
    const Samples tune = mix("beat=0.5", "sine step=2 play A4 - / Bb5:2 + sine at=4 step=2 figure=3,8 play A3m:2 C4:2");
    const std::vector<double> each_second = {440, 0, 932, 932, 262, 440, 330, 523};
    double second = 0;
    for (const double expected : each_second) {
        // A tenth of a second is left out at both ends, so that a note's start and release do not
        // disturb the count.
        EXPECT_NEAR(hertz(between(tune, second + 0.1, second + 0.9)), expected, 2) << "at " << second;
        ++second;
    }
}

TEST(Sounds, ALoopKeepsItsLengthAndRingsOnOverItsJoin) {
    // The ping starts 0.1 seconds before the end and decays for longer than that. The rest must be
    // added at the beginning; without it the first hundredth would be silent and the join would
    // click.
    const Samples loop = mix("loop=1", "ping at=0.9");
    ASSERT_EQ(loop.size(), Sample_Rate);
    EXPECT_NEAR(peak(between(loop, 0, 0.01)), peak(between(loop, 0.99, 1)), 0.05);

    // The sine stops exactly where the loop ends, so anything heard in the first tenth is the
    // room's echo carried over the join.
    const Samples echoed = Studio().in_room(mix("loop=1", "sine at=0.9 length=0.1"), 60, true);
    ASSERT_EQ(echoed.size(), Sample_Rate);
    EXPECT_GT(peak(between(echoed, 0, 0.1)), 0.001);
}

TEST(Sounds, AnMp3RecordsItsLengthSoThatItLoopsWithoutAGap) {
    // Encoders pad an MP3 with silence. The Xing tag in the first frame is the place where the
    // true length can be noted, so that a player can cut the padding off.
    EXPECT_NE(Studio().mp3(mix("loop=1", "sine gain=0.5")).substr(0, 200).find("Xing"), std::string::npos);
}

TEST(Sounds, AreBroughtToOneLoudnessButNeverClip) {
    // Levels are in decibels: -6 is about half the amplitude, as 10^(-6/20) is 0.501.
    const auto evened = [](const std::string& layers, double level) {
        Samples samples = mix("", layers);
        even_out(samples, level);
        return peak(samples);
    };
    const float usual = evened("sine length=1", 0);
    // Three times as long and a hundredth as loud, the tone must still end at the same peak.
    EXPECT_NEAR(evened("sine length=3 gain=0.01", 0), usual, 0.001);
    EXPECT_NEAR(evened("sine length=1", -6), usual / 2, 0.001);
    // 40 decibels would be a hundredfold; the result has to stay below full scale all the same.
    EXPECT_LT(evened("sine length=1", 40), 1);
}

// Seconds from the first to the last moment louder than a fiftieth of the loudest.
template <typename Sample>
double sounding_seconds(std::span<const Sample> samples, double rate) {
    // The search compares sizes but returns the sample with its sign, so abs is needed again
    // below.
    const Sample loudest = std::ranges::max(samples, {}, [](Sample sample) { return std::abs(sample); });
    const auto loud = [&](Sample sample) { return std::abs(sample) > std::abs(loudest) / 50; };
    const auto first = std::ranges::find_if(samples, loud);
    // Searches from the back; base() then points just past the last loud sample, so the difference
    // counts both ends.
    const auto last = std::ranges::find_if(samples.rbegin(), samples.rend(), loud).base();
    return static_cast<double>(last - first) / rate;
}

// Runs the flite program on the text and measures the file it writes. Pauses at the start and end
// do not count, as sounding_seconds leaves them out.
double plain_flite_seconds(std::string speech) {
    // The process id keeps test programs that run at the same time from writing the same file.
    const fs::path wav = fs::temp_directory_path() / fmt::format("plain-speech-{}.wav", getpid());
    std::vector<std::string> arguments = {"flite", "-voice", "slt", "-t", std::move(speech), "-o", wav.string()};
    std::vector<char*> argv;
    // argv holds pointers into the strings, so arguments must not change or go away before the
    // call. The list has to end with a null pointer.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    int status = 0;
    EXPECT_TRUE(g_spawn_sync(nullptr, argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, nullptr,
                             &status, nullptr));
    const std::string bytes = read_file(wav);
    fs::remove(wav);
    constexpr size_t Header = 44;  // flite writes the plain header, of 16-bit mono
    uint32_t rate = 0;
    // A WAV header has the sample rate at byte 24. Copying avoids reading a number from an address
    // that may not be aligned for it.
    std::memcpy(&rate, bytes.data() + 24, sizeof rate);
    std::vector<int16_t> samples((bytes.size() - Header) / sizeof(int16_t));
    std::memcpy(samples.data(), bytes.data() + Header, samples.size() * sizeof(int16_t));
    return sounding_seconds<int16_t>(samples, rate);
}

TEST(Sounds, SpeechKeepsThePaceOfPlainSpeechAtAnyPitch) {
    // Played faster or slowed down, flite's words blur, and a child who cannot read depends on them.
    const std::string words = "Use the magnifying glass to find the germs.";
    const double plain = plain_flite_seconds(words);
    // The measured seconds are divided by this one, so a near silent or cut-off recording must not
    // become the yardstick.
    ASSERT_GT(plain, 1);
    for (const double pitch : {180.0, 225.0}) {
        const double seconds = sounding_seconds<float>(Studio().speak(words, pitch), Sample_Rate);
        // A voice raised by playing it faster would shorten the words in the same proportion; 4
        // percent leaves no room for that.
        EXPECT_NEAR(seconds / plain, 1, 0.04) << "at " << pitch << " Hz";
    }
}

TEST(Sounds, MistakesAreRefusedWithTheirReason) {
    struct Case {
        std::string settings, layers, reason;
    };
    // In the loop case the tune lasts 3 beats, which cannot be repeated to fill a loop of 4.
    const std::vector<Case> cases = {
        {"lop=1", "ping", "unknown setting"}, {"", "ping pich=3", "unknown key"},
        {"", "tuba", "unknown instrument"},   {"", "echo", "unknown instrument"},
        {"", "ping play H4", "not a note"},   {"", "ping figure=0 play C4", "not a degree"},
        {"", "sine", "needs a length"},       {"loop=4", "ping play C4 D4 E4", "3 beats does not fit"},
        {"", "ping gain=0", "silent"},        {"", "hiss=1 band=30000 length=1", "band"},
    };
    for (const auto& [settings, layers, reason] : cases) {
        // Stays empty if nothing is thrown, and then no reason is found in it, so an accepted
        // mistake fails as well.
        std::string said;
        try {
            Samples samples = mix(settings, layers);
            // Inside the try because a case may be refused here just as well as while mixing.
            even_out(samples, 0);
        } catch (const std::runtime_error& mistake) {
            said = mistake.what();
        }
        EXPECT_NE(said.find(reason), std::string::npos) << layers << ": " << said;
    }
}

}  // namespace
}  // namespace bake
