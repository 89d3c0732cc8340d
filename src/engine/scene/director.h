// Keeps the stack of scenes and changes between them. A change is accepted or refused at once, and carried out
// between frames.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {

using SceneFactory = std::function<ScenePtr()>;

struct Transition {
    enum class Style { Fade, FadeUp };
    Style style = Style::Fade;
    double seconds = 0;
};

// Through black.
constexpr Transition fade(double seconds) {
    return {Transition::Style::Fade, seconds};
}

// Uncovers the new scene from the bottom up.
constexpr Transition fade_up(double seconds) {
    return {Transition::Style::FadeUp, seconds};
}

class Director {
public:
    explicit Director(Size frame_size) : frame_size_(frame_size), design_size_(frame_size) {}

    // In pixels.
    Size frame_size() const { return frame_size_; }
    // The design space is stretched over the whole frame.
    Size design_size() const { return design_size_; }
    void set_design_size(Size size) { design_size_ = size; }

    // The time that the host's loop should leave between frames.
    double frame_interval() const { return frame_interval_; }
    void set_frame_interval(double seconds) { frame_interval_ = seconds; }
    // The length of the frame being played.
    float frame_seconds() const { return frame_seconds_; }

    // The first change wins: ask before touching any state that belongs to a change.
    bool accepts_change() const;
    // Each tells whether it was accepted; only then is the screen built. Replacing drops covered scenes too.
    bool replace(const SceneFactory& make, Transition transition = {});
    bool push(const SceneFactory& make, Transition transition = {});
    // Popping the last scene quits.
    bool pop();
    void quit();

    bool changing() const { return change_.has_value(); }
    bool ended() const { return ended_; }
    // The scene that has the input, or will have it when the change is over.
    Scene* front() const;
    bool in_front(const Node& node) const;
    // Whether the scene is on the stack, in front or covered, and stays there through the change under way.
    bool keeps(const Scene& scene) const;

    // While paused no time passes, and no input is kept for later.
    void set_paused(bool paused);
    bool paused() const { return paused_; }

    // For the engine.
    void step(Ticks frame);
    void draw(DrawList& list);
    void discard(std::unique_ptr<Node> node) { discarded_.push_back(std::move(node)); }
    void drop_scenes();
    Scheduler& scheduler() { return scheduler_; }

private:
    enum class Move { Replace, Push, Pop };
    struct Change {
        Move move;
        Transition transition;
        Ticks played = 0;
        ScenePtr incoming{};
    };

    bool begin(Move move, const SceneFactory& make, Transition transition);
    void finish_change();
    void draw_change(DrawList& list, const Change& change);

    Size frame_size_;
    Size design_size_;
    double frame_interval_ = 1.0 / 60;
    float frame_seconds_ = 0;
    bool paused_ = false;
    bool ended_ = false;

    Scheduler scheduler_;
    std::vector<ScenePtr> stack_;
    std::optional<Change> change_;
    std::vector<std::unique_ptr<Node>> discarded_;
};

Director& director();

}  // namespace engine
