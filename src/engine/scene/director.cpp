/*
 * Keeps the scene stack and carries out one change at a time. `replace`, `push` and `pop` go
 * through `begin`, which builds the incoming scene at once; `step` plays the frame and, when the
 * transition has lasted its time, `finish_change` alters the stack. Until then `draw` shows both
 * scenes as the transition's style asks. Removed nodes and replaced scenes wait in `discarded_`
 * until the end of `step`, so that they outlive the code still running in the frame.
 */
#include "engine/scene/director.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/journal.h"
#include "engine/scene/draw_list.h"

namespace engine {

bool Director::accepts_change() const {
    if (ended_) return false;
    // An incoming screen's time is running already, so it may move on before its transition is over.
    return !change_ || (change_->incoming && scheduler_.acting_scene() == change_->incoming.get());
}

bool Director::begin(Move move, const SceneFactory& make, Transition transition) {
    if (!accepts_change()) return false;
    // Reached when the incoming scene itself moves on early: it is put on the stack first, and so
    // becomes the scene to leave.
    if (change_) finish_change();
    if (move != Move::Push && !stack_.empty()) stack_.back()->leaving_ = true;
    // Set before `make` runs, so that a change asked for while the scene is being built is
    // refused. `step` adds the frame before playing it, so a change begun during play starts from
    // `time_left()` instead.
    change_ = Change{move, transition, scheduler_.time_left()};
    if (move != Move::Pop) change_->incoming = make();
    // With no scene to leave, there is no transition to play.
    if (stack_.empty()) finish_change();
    return true;
}

bool Director::replace(const SceneFactory& make, Transition transition) {
    return begin(Move::Replace, make, transition);
}

bool Director::push(const SceneFactory& make, Transition transition) {
    return begin(Move::Push, make, transition);
}

bool Director::pop() {
    return !stack_.empty() && begin(Move::Pop, {}, {});
}

void Director::quit() {
    if (ended_) return;
    ended_ = true;
    note(Entry::Quit, "");
}

void Director::set_paused(bool paused) {
    paused_ = paused;
    if (paused) input().interrupt();
}

Scene* Director::front() const {
    if (change_ && change_->move != Move::Pop) return change_->incoming.get();
    // During a pop the top scene no longer counts. If it is the last one, nothing is in front.
    const std::size_t staying = stack_.size() - (change_ ? 1 : 0);
    return staying > 0 ? stack_[staying - 1].get() : nullptr;
}

bool Director::in_front(const Node& node) const {
    return node.parent() ? in_front(*node.parent()) : &node == front();
}

// With A below B on the stack, a pop keeps A but not B, a push keeps both and the new scene, and a
// replace keeps the new scene alone.
bool Director::keeps(const Scene& scene) const {
    if (change_ && change_->move != Move::Pop && change_->incoming.get() == &scene) return true;
    if (change_ && change_->move == Move::Replace) return false;
    const std::size_t staying = stack_.size() - (change_ && change_->move == Move::Pop ? 1 : 0);
    return std::any_of(stack_.begin(), stack_.begin() + static_cast<long>(staying),
                       [&](const ScenePtr& one) { return one.get() == &scene; });
}

void Director::finish_change() {
    Change change = std::move(*change_);
    // Cleared first, so that the `covered` and `uncovered` hooks find no change under way.
    change_.reset();
    input().forget_fingers();
    input().set_enabled(true);

    switch (change.move) {
        case Move::Replace:
            // Not destroyed yet: `begin` can lead here in the middle of `scheduler_.play`, when
            // these scenes have already been enlisted.
            for (ScenePtr& scene : stack_) discard(std::move(scene));
            stack_.clear();
            stack_.push_back(std::move(change.incoming));
            break;
        case Move::Push:
            if (!stack_.empty()) stack_.back()->each_in_tree([](Node& node) { node.covered(); });
            stack_.push_back(std::move(change.incoming));
            break;
        case Move::Pop:
            // Destroyed at once. A pop has no incoming scene that could cut it short, so it is
            // finished only by `step`, after everything has played.
            stack_.pop_back();
            if (stack_.empty()) return quit();
            stack_.back()->each_in_tree([](Node& node) { node.uncovered(); });
            break;
    }
}

void Director::step(Ticks frame) {
    frame_seconds_ = static_cast<float>(to_seconds(frame));
    // Covered scenes stand still. The stack and the change are read anew on each call, since
    // playing the actions may alter both.
    const auto each_live_scene = [this](auto visit) {
        if (!stack_.empty()) visit(*stack_.back());
        if (change_ && change_->incoming) visit(*change_->incoming);
    };

    if (change_) change_->played += frame;
    each_live_scene([this](Scene& scene) { scheduler_.enlist(scene); });
    scheduler_.play(frame);
    each_live_scene([this](Scene& scene) { scene.each_in_tree([this](Node& node) { node.advance(frame_seconds_); }); });

    if (change_ && change_->played >= to_ticks(change_->transition.seconds)) finish_change();
    discarded_.clear();
}

void Director::draw(DrawList& list) {
    list.begin(design_size_, frame_size_);
    if (stack_.empty()) return;
    // A transition of no length keeps showing the old scene, and never reaches the division by its
    // seconds.
    if (change_ && change_->incoming && change_->transition.seconds > 0) return draw_change(list, *change_);
    stack_.back()->draw_tree(list, {}, 255);
}

void Director::draw_change(DrawList& list, const Change& change) {
    const auto progress = static_cast<float>(to_seconds(change.played) / change.transition.seconds);
    const Rect whole{Vec2{}, design_size_};
    Scene& outgoing = *stack_.back();

    // At a progress of 0.25 the old scene is under half-opaque black. At 0.5 the black is full,
    // which hides the switch to the new scene.
    if (change.transition.style == Transition::Style::Fade) {
        (progress < 0.5F ? outgoing : *change.incoming).draw_tree(list, {}, 255);
        list.add({.area = whole, .colour = Black, .alpha = to_byte(255 * (1 - std::abs(2 * progress - 1)))}, {});
        return;
    }
    // The edge climbs from the bottom: at a height of 600 and a progress of 0.25 it is at 150. The
    // new scene is drawn up to 151, so that no gap shows along the edge.
    const float edge = whole.height * progress;
    list.set_clip({0, 0, whole.width, edge + 1});
    change.incoming->draw_tree(list, {}, 255);
    list.set_clip({0, edge, whole.width, whole.height - edge});
    outgoing.draw_tree(list, {}, 255);
}

// Destroys everything at once, so it must not be called while a scene is being played.
void Director::drop_scenes() {
    change_.reset();
    stack_.clear();
    discarded_.clear();
}

}  // namespace engine
