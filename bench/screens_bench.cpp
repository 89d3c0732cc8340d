// Plays every level with the real back end, offscreen if there is no display, and measures what a child would feel.
// Without a GPU, OpenGL's textures and shader compiler count as memory too; SDL_RENDER_DRIVER=software leaves the
// compiler out. The aims:
//   frame   update plus draw list, at the 99th percentile            0.25 ms
//   open    from the request for a screen to its first drawn frame   100 ms
//   held    the longest that loading held up a frame of play         8 ms
//   memory  the peak above an empty window's, without growth         64 MiB
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "engine/scene/draw_list.h"
#include "engine/sdl/bundled_files.h"
#include "engine/sdl/display.h"
#include "engine/sdl/main_loop.h"
#include "engine/sdl/mixer.h"
#include "shell/Levels.h"
#include "support/player.h"

namespace harness {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

double since(Clock::time_point start) {
    return Milliseconds(Clock::now() - start).count();
}

double mebibytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

struct Figures {
    std::vector<double> frames;
    double open = 0;
    double held = 0;
};

// The game runs far ahead of real time here. This notices when it asks for a picture, so that the decoder can be given
// the time that it would really have.
class WatchedGraphics : public Graphics {
public:
    explicit WatchedGraphics(Graphics& real) : real_(real) {}

    int frames_in_real_time = 0;

    void prepare(const std::shared_ptr<Image>& image) override {
        frames_in_real_time += 3;
        real_.prepare(image);
    }
    Size measure(const Lettering& lettering) override { return real_.measure(lettering); }
    void draw(const DrawList& frame) override { real_.draw(frame); }

private:
    Graphics& real_;
};

class Bench {
public:
    Bench() {
        display_.graphics().draw(DrawList{});
        display_.present();
        empty_window_ = mebibytes("VmHWM:");
    }

    // From cold caches, as far as the game has any.
    void open_each_screen() {
        for (const auto& [name, screen] : known_screens()) {
            Game game(options());
            Clock::time_point requested;
            game.trace.on_line = [&](const Trace::Line& line) {
                if (line.kind == "scene") requested = Clock::now();
            };
            game.open(name);
            game.frame();
            game.engine().draw();
            display_.present();
            figures_[name].open = since(requested);
        }
    }

    void play_all_levels(int rounds) {
        Game game(options());
        game.open("MainScreen");
        game.watcher = [&] { measure_frame(game); };
        for (int round = 1; round <= rounds; ++round) {
            for (const Mode mode : {Kitty_Mode, Mother_Mode}) {
                Sub_Level_Number = mode;
                for (int level = 1; level <= Level_Count(); ++level) {
                    if (Open_Level(level, 1) && !game.play())
                        throw std::runtime_error("stuck in " + game.screen_name());
                    game.trace.clear();
                }
            }
            game.watcher = [&] { draw_now_and_then(game); };
            memory_.push_back({mebibytes("VmRSS:") - empty_window_, mebibytes("VmHWM:") - empty_window_});
        }
    }

    void watch_the_menus() {
        for (const auto& [name, screen] : known_screens()) {
            if (screen.mode != No_Mode) continue;
            Game game(options());
            game.open(name);
            game.engine().draw();
            game.watcher = [&] { measure_frame(game); };
            game.wait(7);
        }
    }

    void print() {
        fmt::print("\n{:26}{:>10}{:>10}{:>10}\n", "screen (ms)", "frame", "open", "held");
        for (auto& [name, each] : figures_) {
            std::ranges::sort(each.frames);
            const double frame = each.frames.empty() ? 0 : each.frames[each.frames.size() * 99 / 100];
            fmt::print("{:26}{:10.3f}{:10.1f}{:10.1f}\n", name, frame, each.open, each.held);
        }
        fmt::print("\nAn empty window takes {:.0f} MiB. Above that:\n", empty_window_);
        for (int round = 1; const auto& [now, peak] : memory_) {
            fmt::print("after round {} of all levels {:5.1f} MiB, peak so far {:5.1f} MiB\n", round++, now, peak);
        }
    }

private:
    Game::Options options() { return {.graphics = &graphics_, .speaker = &mixer_}; }

    // Painting every frame would take as long as playing, so the pictures are only made ready for it.
    void measure_frame(Game& game) {
        const auto start = Clock::now();
        const DrawList& frame = game.engine().build_frame();
        const double work = game.last_step_seconds() * 1000 + since(start);
        // Pictures that wait for a decoder would really have had the time.
        if (!display_.graphics().load(frame))
            graphics_.frames_in_real_time = std::max(graphics_.frames_in_real_time, 1);

        // The frames of a scene change, the one that shows the new scene first included, are not frames of play.
        const bool changing = std::exchange(shown_, director().front()) != director().front() || director().changing();
        Figures& figures = figures_[game.screen_name()];
        if (!changing) {
            figures.frames.push_back(work);
            figures.held = std::max(figures.held, game.last_step_seconds() * 1000 + since(start));
        }
        if (graphics_.frames_in_real_time > 0) {
            graphics_.frames_in_real_time = std::min(graphics_.frames_in_real_time - 1, 60);
            std::this_thread::sleep_for(Milliseconds(1000.0 / 60));
        }
        draw_now_and_then(game);
    }

    void draw_now_and_then(Game& game) {
        if (++frames_ % 60 != 0) return;
        game.engine().draw();
        display_.present();
    }

    sdl::BundledFiles files_{baked_assets()};
    sdl::Display display_{{.size = Small_Phone, .offscreen = !std::getenv("DISPLAY")}, files_};
    WatchedGraphics graphics_{display_.graphics()};
    const Scene* shown_ = nullptr;
    sdl::Mixer mixer_{files_};
    double empty_window_ = 0;
    long frames_ = 0;
    std::map<std::string, Figures> figures_;
    std::vector<std::pair<double, double>> memory_;
};

}  // namespace
}  // namespace harness

int main() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::sdl::hand_back_large_buffers();  // as the desktop game does
    harness::Bench bench;
    bench.play_all_levels(3);
    bench.watch_the_menus();
    bench.open_each_screen();
    bench.print();
}
