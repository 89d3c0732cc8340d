/*
 * Owns the services of the one running engine and drives them. The constructor publishes them
 * through running, which the free functions read, and the destructor withdraws them. A step runs
 * the posted tasks, delivers the input and then advances the director; post is the way in for
 * other threads.
 */
#include "engine/engine.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <random>
#include <set>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/chance.h"
#include "engine/input/input.h"
#include "engine/scene/director.h"
#include "engine/scene/draw_list.h"
#include "engine/storage/settings.h"

namespace engine {
namespace {

constexpr double LongestFrame = 0.1;
constexpr std::int64_t FixedEpoch = 1'700'000'000;

Engine::Services* running = nullptr;
std::mutex mail_lock;  // guards the mail, and `running` against other threads

}  // namespace

struct Engine::Services {
    explicit Services(Setup given) : setup(std::move(given)), dice(setup.seed ? *setup.seed : arc4random()) {}

    // Must stay ahead of the members below, several of which are built from it.
    Setup setup;
    std::mt19937 dice;
    std::set<std::string, std::less<>> missing;
    std::vector<std::function<void()>> mail;
    double seconds_run = 0;

    Settings settings;
    Assets assets{setup.files, setup.graphics};
    Audio audio{setup.speaker};
    Input input;
    DrawList frame;
    Director director{setup.frame_size};
};

Engine::Engine(Setup setup) : services_(std::make_unique<Services>(std::move(setup))) {
    {
        const std::scoped_lock lock(mail_lock);
        // Throwing here leaves running as it was, so the first engine goes on.
        if (running) throw std::logic_error("an engine is running already");
        running = services_.get();
    }
    // Comes after running is set, so that note already works while the settings open.
    services_->settings.open(services_->setup.settings_file);
}

Engine::~Engine() {
    services_->director.drop_scenes();  // their destructors may still use the services
    const std::scoped_lock lock(mail_lock);
    running = nullptr;
}

void Engine::step(double seconds) {
    Services& my = *services_;
    // Mail and input are left waiting until the engine moves again.
    if (my.director.paused() || my.director.ended()) return;

    std::vector<std::function<void()>> tasks;
    {
        const std::scoped_lock lock(mail_lock);
        // Taken out under the lock but run without it, since a task may itself call post, which
        // takes the same lock. What it posts waits for the next step.
        tasks.swap(my.mail);
    }
    for (const auto& task : tasks) task();

    // A stall of 3 s counts as 0.1 s. The seeded clock adds up this clamped time too.
    seconds = std::clamp(seconds, 0.0, LongestFrame);
    my.seconds_run += seconds;
    my.input.deliver();
    my.director.step(to_ticks(seconds));
}

// The same list is handed out each time, so a reference kept from one frame shows the next one
// after another call.
const DrawList& Engine::build_frame() {
    services_->director.draw(services_->frame);
    return services_->frame;
}

void Engine::draw() {
    services_->setup.graphics.draw(build_frame());
}

void post(std::function<void()> task) {
    const std::scoped_lock lock(mail_lock);
    // The destructor clears running under the same lock, so the services cannot go away during
    // this push.
    if (running) running->mail.push_back(std::move(task));
}

// This and the accessors below need a running engine. They read running without the lock, so they
// belong on the engine's thread.
Assets& assets() {
    return running->assets;
}

Audio& audio() {
    return running->audio;
}

Director& director() {
    return running->director;
}

Input& input() {
    return running->input;
}

Settings& settings() {
    return running->settings;
}

void note(Entry entry, std::string_view text) {
    if (running && running->setup.journal) running->setup.journal(entry, text);
}

void note_missing(std::string_view what, std::string_view reason) {
    // Keyed by name alone: a second reason for the same name is not noted.
    if (running && running->missing.emplace(what).second) note(Entry::Missing, fmt::format("{}: {}", what, reason));
}

int random_int(int lowest, int highest) {
    // Needs lowest <= highest. All draws share one generator, so under a fixed seed an extra draw
    // changes the ones after it.
    return std::uniform_int_distribution(lowest, highest)(running->dice);
}

double random_real(double lowest, double highest) {
    return std::uniform_real_distribution(lowest, highest)(running->dice);
}

std::int64_t wall_clock() {
    const auto seed = running->setup.seed;
    // With seed 5 and 2.5 s run, this gives 1700000007.
    return seed ? FixedEpoch + *seed + static_cast<std::int64_t>(running->seconds_run) : std::time(nullptr);
}

}  // namespace engine
