// A node of the scene graph. It owns its children, and its actions and timers die with it.
#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/actions/scheduler.h"
#include "engine/geometry.h"
#include "engine/input/listener.h"

namespace engine {

class DrawList;
class Sprite;

inline constexpr int NoTag = -1;

// How a node starts out. Name only what differs, in this order.
struct Props {
    Vec2 at{};
    Scale scale{};
    Vec2 anchor = Nowhere;  // the node's own: a sprite's is its centre
    double rotation = 0;
    int z = 0;
    int opacity = 255;
    bool visible = true;
    int tag = NoTag;
};

class Node {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    Vec2 position;
    Scale scale;
    Vec2 anchor;         // as a share of the size
    float rotation = 0;  // degrees, clockwise
    float tilt = 0;      // degrees about the x axis
    Size size;
    Colour colour;
    std::uint8_t opacity = 255;
    bool cascades_opacity = false;
    bool visible = true;
    int tag = NoTag;
    std::string name;

    // Given as the node is made, from a count that only grows: no other node of the process has it, even one made at
    // the same address once this one is gone. A test that compares a game with a copy of it in another process knows
    // each node by it.
    std::uint64_t serial() const { return serial_; }

    // The tree. Children draw by z, then in the order added; negative z draws behind the parent.

    template <class T, class... Arguments>
    T& add(const Props& props = {}, Arguments&&... arguments) {
        return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...), props));
    }
    // An empty path gives a sprite without an image.
    Sprite& add_sprite(const std::string& path, const Props& props = {});
    // Stops it at once and destroys it at the end of the frame.
    void remove_from_parent();

    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    int z() const { return z_; }
    // The node goes in front of the others of that z, unless it is there already.
    void set_z(int z);

    // Space.

    Transform transform() const;
    Transform world_transform() const;
    Vec2 to_world(Vec2 local) const { return world_transform().apply(local); }
    Vec2 to_local(Vec2 world) const { return world_transform().undo(world); }
    Vec2 position_in(const Node& space) const;
    // The upright box around what it covers, in that node's space.
    Rect box_in(const Node& space) const;
    // What it covers, in its own space.
    virtual Rect extent() const { return {Vec2{}, size}; }
    // The bounding box in the parent's space, whether it can be seen or not.
    Rect box() const { return transform().apply(extent()); }
    bool meets(const Node& sibling) const { return box().meets(sibling.box()); }
    bool under(const Touch& touch) const;

    // Actions.

    // Plays the beats one after the other, beside whatever else the node is running.
    template <class... Beats>
    void run(Beats&&... beats) {
        start(sequence(std::forward<Beats>(beats)...), std::nullopt);
    }
    void stop_actions();
    // Its timers and its children's actions do not count.
    bool busy() const;

    // Timers, keyed by method: scheduling a pending one re-arms it.

    template <class Self, class... Parameters, class... Arguments>
    void after(double seconds, void (Self::*method)(Parameters...), Arguments... arguments) {
        start(sequence(delay(seconds), [=, self = static_cast<Self*>(this)] { (self->*method)(arguments...); }),
              key_of(method));
    }
    template <class Self>
    void every(double seconds, void (Self::*method)(), std::optional<double> first_after = {}, int times = Endless) {
        start_repeating([=, self = static_cast<Self*>(this)] { (self->*method)(); }, key_of(method), seconds,
                        first_after.value_or(seconds), times);
    }
    template <class Self>
    void every_frame(void (Self::*method)()) {
        start(Action::each_frame([=, self = static_cast<Self*>(this)] { (self->*method)(); }), key_of(method));
    }
    template <class... Methods>
    void cancel(Methods... methods) {
        (stop_timer(key_of(methods)), ...);
    }

    // Input. The node listens from the first call on.
    Listener& listener();

protected:
    // The node's own picture, without its children.
    virtual void draw(DrawList& /*list*/, const Transform& /*world*/, std::uint8_t /*alpha*/) {}
    // Once a frame, after the actions, for what moves by itself. It must leave the tree alone.
    virtual void advance(float /*seconds*/) {}
    // Its scene has been frozen under a pushed one, or is on top again.
    virtual void covered() {}
    virtual void uncovered() {}
    // Whether a widget at or below this node may take a touch there.
    virtual bool admits(Vec2 /*world*/) const { return visible; }
    bool reachable_at(Vec2 world) const;

    bool positioned_by_corner_ = false;  // the anchor is then only the pivot
    bool clips_ = false;

private:
    friend class Director;
    friend class Input;
    friend class Scheduler;

    template <class Method>
    static TimerKey key_of(Method method) {
        return std::bit_cast<TimerKey>(method);
    }

    Node& adopt(std::unique_ptr<Node> child, const Props& props);
    void insert(std::unique_ptr<Node> child);
    std::unique_ptr<Node> release(const Node& child);
    void start(Action action, std::optional<TimerKey> timer);
    void start_repeating(const Action& call, TimerKey key, double seconds, double first_after, int times);
    void stop_timer(TimerKey key);
    void draw_tree(DrawList& list, const Transform& outer, int outer_alpha);

    template <class Visitor>
    void each_in_tree(const Visitor& visit) {
        visit(*this);
        for (const auto& child : children_) child->each_in_tree(visit);
    }

    const std::uint64_t serial_;
    Node* parent_ = nullptr;
    int z_ = 0;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Run>> runs_;
    std::unique_ptr<Listener> listener_;
};

// As large as the design space; scales and turns about its centre.
class Layer : public Node {
public:
    Layer();
};

}  // namespace engine
