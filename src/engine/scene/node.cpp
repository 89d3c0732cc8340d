/*
 * Holds the scene tree together: ownership, conversion between spaces, actions and timers, and
 * drawing. A parent owns its children in a list sorted by `z_`, and `draw_tree` relies on that
 * order to draw negative ones behind the node itself. Conversions start from `transform` and climb
 * through the parents. A removed node is silenced and handed to the director, so it can be removed
 * from within its own action.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input/input.h"
#include "engine/scene/director.h"
#include "engine/scene/draw_list.h"
#include "engine/scene/sprite.h"

namespace engine {
namespace {

// Nodes are made on the engine's thread.
std::uint64_t Nodes_Made = 0;

}  // namespace

Node::Node() : serial_(++Nodes_Made) {}

Node::~Node() {
    // The input keeps plain pointers to listeners, and must drop this one before it is gone.
    if (listener_) input().forget(*listener_);
}

Node& Node::adopt(std::unique_ptr<Node> child, const Props& props) {
    Node& node = *child;
    // What the props leave unsaid stays as the child's constructor made it.
    const Props unsaid;
    // A prop that equals its default counts as unsaid, so it cannot undo what the constructor
    // chose.
    if (props.at != unsaid.at) node.position = props.at;
    if (props.scale != unsaid.scale) node.scale = props.scale;
    if (props.anchor != unsaid.anchor) node.anchor = props.anchor;
    if (props.rotation != unsaid.rotation) node.rotation = static_cast<float>(props.rotation);
    if (props.opacity != unsaid.opacity) node.opacity = to_byte(static_cast<float>(props.opacity));
    if (props.visible != unsaid.visible) node.visible = props.visible;
    if (props.tag != unsaid.tag) node.tag = props.tag;
    // Set before `insert`, which sorts by it.
    node.z_ = props.z;
    insert(std::move(child));
    return node;
}

Sprite& Node::add_sprite(const std::string& path, const Props& props) {
    return add<Sprite>(props, path);
}

void Node::insert(std::unique_ptr<Node> child) {
    child->parent_ = this;
    // Behind equals: adding z 0 to 0, 0, 1 gives slot 2, so of equal siblings the latest is drawn
    // last.
    const auto slot = std::ranges::upper_bound(children_, child->z_, {}, &Node::z_);
    children_.insert(slot, std::move(child));
}

// `child` must be one of this node's children. It is found by address, so its `z_` may already
// have changed.
std::unique_ptr<Node> Node::release(const Node& child) {
    const auto slot = std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> owned = std::move(*slot);
    children_.erase(slot);
    owned->parent_ = nullptr;
    return owned;
}

void Node::remove_from_parent() {
    if (!parent_) return;
    // The whole subtree is silenced now, since the nodes live on until the director lets them go.
    each_in_tree([](Node& node) {
        for (const auto& run : node.runs_) run->over = true;
        if (node.listener_) node.listener_->enabled = false;
    });
    director().discard(parent_->release(*this));
}

void Node::set_z(int z) {
    if (z == z_) return;
    z_ = z;
    // Reinserting also brings the node in front of siblings that have the same z.
    if (Node* owner = parent_) owner->insert(owner->release(*this));
}

Transform Node::transform() const {
    // A tilt of 60 degrees halves the height.
    const float squash = tilt == 0 ? 1 : std::cos(tilt * RadiansPerDegree);
    const Vec2 pivot{anchor.x * size.width, anchor.y * size.height};
    Transform result =
        Transform::of(positioned_by_corner_ ? position + pivot : position, rotation, {scale.x, scale.y * squash});
    // Makes the anchor land on the position. A node of 100 by 40 anchored at its middle and placed
    // at (200, 100) has its own origin at (150, 80) when neither turned nor scaled.
    result.origin -= result.turn(pivot);
    return result;
}

Transform Node::world_transform() const {
    return parent_ ? parent_->world_transform() * transform() : transform();
}

Vec2 Node::position_in(const Node& space) const {
    if (parent_ == &space) return position;
    // Without a parent, the position is in the world already.
    return space.to_local(parent_ ? parent_->to_world(position) : position);
}

Rect Node::box_in(const Node& space) const {
    const Rect area = extent();
    Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 high = -low;
    // All four corners are needed, because under rotation any of them may be the outermost.
    for (const Vec2 corner :
         {Vec2{area.x, area.y}, Vec2{area.right(), area.y}, Vec2{area.x, area.top()}, Vec2{area.right(), area.top()}}) {
        const Vec2 point = space.to_local(to_world(corner));
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low, Size{high.x - low.x, high.y - low.y}};
}

bool Node::under(const Touch& touch) const {
    // The box is in the parent's space, so the touch is brought there first.
    return box().contains(parent_ ? parent_->to_local(touch.location) : touch.location);
}

bool Node::reachable_at(Vec2 world) const {
    return admits(world) && (!parent_ || parent_->reachable_at(world));
}

void Node::start(Action action, std::optional<TimerKey> timer) {
    // A key stands for one timer at a time: starting it again replaces the old run.
    if (timer) stop_timer(*timer);
    runs_.push_back(director().scheduler().start(std::move(action), timer));
}

void Node::start_repeating(const Action& call, TimerKey key, double seconds, double first_after, int times) {
    if (times == 0) return stop_timer(key);
    // With `times` at 3, one call comes after `first_after` and two more follow, `seconds` apart.
    // A negative count never ends.
    start(sequence(delay(first_after), call, repeat(times < 0 ? Endless : times - 1, delay(seconds), call)), key);
}

void Node::stop_actions() {
    for (const auto& run : runs_) {
        // Timers go on; only runs without a key are ended.
        if (!run->timer) run->over = true;
    }
}

void Node::stop_timer(TimerKey key) {
    for (const auto& run : runs_) {
        if (run->timer == key) run->over = true;
    }
}

bool Node::busy() const {
    // Ended runs may still be in the list, so the flag is tested too. A timer alone does not make
    // a node busy.
    return std::ranges::any_of(runs_, [](const auto& run) { return !run->over && !run->timer; });
}

Listener& Node::listener() {
    if (!listener_) listener_ = std::make_unique<Listener>();
    return *listener_;
}

void Node::draw_tree(DrawList& list, const Transform& outer, int outer_alpha) {
    if (!visible || scale.x == 0 || scale.y == 0) return;
    const Transform world = outer * transform();
    const int alpha = opacity * outer_alpha / 255;
    // If opacity does not cascade, children start from 255 again, untouched by this node's opacity
    // or that of its ancestors. They are drawn even when this node's alpha is 0.
    const int inner_alpha = cascades_opacity ? alpha : 255;
    const Rect outer_clip = list.clip();
    // Cut to the outer clip, so a nested clip can only narrow what shows. The outer one is put
    // back at the end for the siblings.
    if (clips_) list.set_clip(outer_clip.cut_to(world.apply(extent())));

    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->draw_tree(list, world, inner_alpha);
    if (alpha > 0) draw(list, world, static_cast<std::uint8_t>(alpha));
    for (; child != children_.end(); ++child) (*child)->draw_tree(list, world, inner_alpha);

    list.set_clip(outer_clip);
}

Layer::Layer() {
    // Takes the design size as it is now; a later change does not reach the layer. It turns and
    // scales about its middle, though its position names a corner.
    size = director().design_size();
    anchor = {0.5, 0.5};
    positioned_by_corner_ = true;
}

}  // namespace engine
