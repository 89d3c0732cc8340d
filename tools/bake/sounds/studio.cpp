#include "bake/sounds/studio.h"

#include <glib.h>

#include <cstring>

#include "bake/sounds/score.h"
#include "bake/support/text.h"

namespace bake {
namespace {

std::string raw(const char* file) {
    return fmt::format("-t f32 -r {} -c 1 {}", Sample_Rate, file);
}

}  // namespace

Studio::Studio() {
    std::string name = fs::temp_directory_path() / "bake-XXXXXX";
    if (g_mkdtemp(name.data()) == nullptr) fail("cannot make a folder in {}", fs::temp_directory_path().string());
    folder_ = name;
}

Studio::~Studio() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

Samples Studio::speak(const std::string& speech, double pitch) const {
    write_file(folder_ / "speech.txt", speech);
    // A child who cannot read needs every word, so the voice keeps its own pace and mouth: played faster, slowed
    // or echoed, it blurs. The raised pitch and its lively swing are what make it young and friendly.
    run(
        fmt::format("flite -voice slt --setf int_f0_target_mean={} --setf int_f0_target_stddev={} "
                    "-f speech.txt -o speech.wav",
                    pitch, pitch / 7));
    // The voice is boomy as it comes; with less bass and a little presence its words carry on a phone, and some
    // warmth is left.
    const std::string tone = "highpass 100 bass -6 350 equalizer 2800 1q 2 lowpass 6000";
    const std::string trim_start = "silence 1 0.005 0.15% fade h 0.008";
    run(fmt::format("sox -R speech.wav {0} gain -6 rate {1} {2} {3} reverse {3} reverse", raw("out"), Sample_Rate, tone,
                    trim_start));
    return take();
}

Samples Studio::in_room(Samples samples, double room, bool loops) const {
    even_out(samples, -6);  // sox clips at full scale, and the echo adds to the sound
    put(samples);
    const std::string reverb = fmt::format("reverb {} 70 70 0", room);
    const std::string effects =
        loops ? fmt::format("repeat 1 {} trim {}s", reverb, samples.size())
              : fmt::format("pad 0 1 {} reverse silence 1 0.01 0.03% fade h 0.05 reverse", reverb);
    run(fmt::format("sox -R {} {} {}", raw("in"), raw("out"), effects));
    return take();
}

std::string Studio::mp3(const Samples& samples) const {
    put(samples);
    // Only at a variable bit rate does the file record its exact length, without which a loop has a gap.
    run(fmt::format("sox -R {} -C -4.5 out.mp3", raw("in")));
    return read_file(folder_ / "out.mp3");
}

// No shell is involved, and no text from a source is part of a command.
void Studio::run(const std::string& command) const {
    Words arguments = words(command);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    char* complaints = nullptr;
    int status = 0;
    if (g_spawn_sync(folder_.c_str(), argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, &complaints,
                     &status, nullptr) == FALSE) {
        fail("cannot run {}; is it installed?", arguments[0]);
    }
    const std::string reason = trim(complaints);
    g_free(complaints);
    if (status != 0) fail("{} failed: {}", arguments[0], reason);
}

void Studio::put(const Samples& samples) const {
    std::string bytes(samples.size() * sizeof(float), '\0');
    std::memcpy(bytes.data(), samples.data(), bytes.size());
    write_file(folder_ / "in", bytes);
}

Samples Studio::take() const {
    const std::string bytes = read_file(folder_ / "out");
    if (bytes.size() < sizeof(float)) fail("the sound is silent");
    Samples samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

}  // namespace bake
