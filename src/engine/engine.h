// One running engine: its services and its frame. There is one at a time, and the services' free functions
// (`director()`, `audio()`, ...) reach it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/back_end.h"
#include "engine/journal.h"

namespace engine {

// What the engine calls in the program that it runs.
class Application {
public:
    // Bits of each buffer, and samples a pixel.
    struct ContextAttributes {
        int red, green, blue, alpha, depth, stencil, samples;
    };

    virtual ~Application() = default;
    virtual ContextAttributes context_attributes() const = 0;
    virtual std::string title() const = 0;
    virtual bool launch() = 0;
    virtual void enter_background() = 0;
    virtual void enter_foreground() = 0;
};

class Engine {
public:
    // The back end must outlive the engine.
    struct Setup {
        const Files& files;
        Graphics& graphics;
        Speaker& speaker;
        Size frame_size{640, 1136};
        std::string settings_file{};          // empty: settings last for the run
        std::optional<std::uint32_t> seed{};  // fixes every random draw and the wall clock
        std::function<void(Entry, std::string_view)> journal{};
    };

    explicit Engine(Setup setup);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // Delivers the waiting input and moves everything on. A long stall counts as a short one.
    void step(double seconds);
    const DrawList& build_frame();
    void draw();

    struct Services;

private:
    std::unique_ptr<Services> services_;
};

// Runs `task` on the engine's thread before the next frame. Callable from any thread; dropped if no engine runs.
void post(std::function<void()> task);

}  // namespace engine
