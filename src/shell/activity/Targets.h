// The things that a step works through one by one: litter, stains, germs. Each is untagged until it is done.
#pragma once

#include <algorithm>
#include <functional>

#include "shell/Prelude.h"

namespace game {

// The tag of a target that has been dealt with, or of a tool whose job is over.
inline constexpr int Done = 1;

// How far from the point that a hint shows a child's finger may land, about 3 mm on a phone: what a hint points at
// takes a touch that far beside it.
inline constexpr float Fingertip_Spread = 30;

// Rubs some opacity off a target. True if none is left, which makes it done.
inline bool Wear_Off(Node& target, int opacity) {
    target.opacity = std::max(0, target.opacity - opacity);
    if (target.opacity == 0) target.tag = Done;
    return target.opacity == 0;
}

// The first of a list of nodes that passes the test, or null.
template <class Nodes, class Test>
typename Nodes::value_type First(const Nodes& nodes, const Test& test) {
    for (auto* node : nodes) {
        if (std::invoke(test, *node)) return node;
    }
    return nullptr;
}

auto* First_Shown(const auto& nodes) {
    return First(nodes, &Node::visible);
}

auto* First_Untouched(const auto& nodes) {
    return First(nodes, [](const Node& node) { return node.tag == NoTag; });
}

// `tool` is in their parent's space.
auto* First_Untouched_Under(const auto& nodes, const Rect& tool) {
    return First(nodes, [&](const Node& node) { return node.tag == NoTag && node.box().meets(tool); });
}

int Index_Of(const auto& nodes, const Node* one) {
    return static_cast<int>(std::ranges::find(nodes, one) - nodes.begin());
}

}  // namespace game
