#include "shell/Hint_Gesture.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/journal.h"

namespace game {
namespace {

// The running screen: the node at the top of the tree, beneath its scene.
const Node* Screen_Of(const Node& node) {
    const Node* top = &node;
    while (top->parent() && top->parent()->parent()) top = top->parent();
    return top->parent() ? top : nullptr;
}

}  // namespace

std::string Hint_Gesture::Text() const {
    constexpr std::array Words{"drag", "tap", "rub"};
    std::string text = Words.at(static_cast<std::size_t>(kind));
    Vec2 centre;
    for (const Vec2 point : path) centre += point * (1.0 / static_cast<double>(path.size()));
    const auto told = kind == Kind::Drag ? path : std::vector{kind == Kind::Rub ? centre : path.front()};
    for (const Vec2 point : told) text += fmt::format(" {} {}", std::lround(point.x), std::lround(point.y));
    return text;
}

void Tell_Hint(const Node& space, Hint_Gesture::Kind kind, std::vector<Vec2> path) {
    if (path.empty()) return;
    if (const Node* screen = Screen_Of(space); screen && screen != &space) {
        for (Vec2& point : path) point = screen->to_local(space.to_world(point));
    }
    note(Entry::Hint, Hint_Gesture{kind, std::move(path)}.Text());
}

Vec2 Point_Of(const Node& node, Vec2 share, Vec2 position) {
    const Rect extent = node.extent();
    const Vec2 local{extent.x + share.x * extent.width, extent.y + share.y * extent.height};
    return node.transform().apply(local) - node.position + position;
}

}  // namespace game
