#include "shell/Hint_Gesture.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/journal.h"
#include "shell/Game_State.h"

namespace game {
namespace {

// The running screen: the node at the top of the tree, beneath its scene.
const Node* Screen_Of(const Node& node) {
    const Node* top = &node;
    while (top->parent() && top->parent()->parent()) top = top->parent();
    return top->parent() ? top : nullptr;
}

bool Seen_Through(const Node* part) {
    for (; part; part = part->parent()) {
        if (!part->visible || part->scale.x == 0 || part->scale.y == 0) return false;
    }
    return true;
}

bool Shows(const Node& node) {
    const Node* screen = Screen_Of(node);
    if (!screen || !Seen_Through(&node) || node.opacity == 0) return false;
    // Some of it is on the screen: a hand at its edge shows its finger.
    const Rect visible =
        Rect::around(Screen_Centre, {Design_Size.width + 2 * Max_Gap_WIDTH, Design_Size.height + 2 * Max_Gap_HEIGHT});
    return visible.meets(node.box_in(*screen));
}

// Rides on the picture of the hint that was told last, and says when it has gone. A hint that hides for a while
// between its rounds still stands, for its own actions show it again; hidden by a parent, it does not. Once a later
// hint takes its place it stays on, and does nothing, so that what has shown a hint is known as a hint's picture.
class Hint_Watch : public Node {
public:
    static inline Hint_Watch* last = nullptr;

    static Hint_Watch* On(const Node& picture) {
        for (const auto& child : picture.children()) {
            if (auto* watch = dynamic_cast<Hint_Watch*>(child.get())) return watch;
        }
        return nullptr;
    }

    ~Hint_Watch() override {
        if (last != this) return;
        last = nullptr;
        Went();
    }

    void Went() {
        if (!standing) return;
        standing = false;
        note(Entry::Hint, "off");
    }
    void Stands() {
        standing = true;
        last = this;
    }

protected:
    void advance(float /*seconds*/) override {
        if (last != this) return;
        const Node& picture = *parent();
        if (!Seen_Through(picture.parent()) || (!Shows(picture) && !picture.busy())) Went();
    }

private:
    bool standing = true;
};

}  // namespace

std::string Hint_Gesture::Text() const {
    constexpr std::array Words{"drag", "tap", "rub"};
    std::string text = Words.at(static_cast<std::size_t>(kind));
    const auto told = kind == Kind::Tap ? std::vector{path.front()} : path;
    for (const Vec2 point : told) text += fmt::format(" {} {}", std::lround(point.x), std::lround(point.y));
    return text;
}

void Tell_Hint(const Node& space, Node& shown_by, Hint_Gesture::Kind kind, std::vector<Vec2> path) {
    if (path.empty()) return;
    if (const Node* screen = Screen_Of(space); screen && screen != &space) {
        for (Vec2& point : path) point = screen->to_local(space.to_world(point));
    }
    note(Entry::Hint, Hint_Gesture{kind, std::move(path)}.Text());
    Hint_Watch* watch = Hint_Watch::On(shown_by);
    (watch ? *watch : shown_by.add<Hint_Watch>({.tag = 0})).Stands();
}

bool Watches_A_Hint(const Node& node) {
    return dynamic_cast<const Hint_Watch*>(&node) != nullptr;
}

const Node* Last_Hint_Picture() {
    return Hint_Watch::last ? Hint_Watch::last->parent() : nullptr;
}

void End_Hint(const Node& shown_by) {
    Hint_Watch* watch = Hint_Watch::On(shown_by);
    if (!watch) return;
    if (watch == Hint_Watch::last) watch->Went();
    watch->remove_from_parent();  // what it is now is no hint's picture
}

Vec2 Point_Of(const Node& node, Vec2 share, Vec2 position) {
    const Rect extent = node.extent();
    const Vec2 local{extent.x + share.x * extent.width, extent.y + share.y * extent.height};
    return node.transform().apply(local) - node.position + position;
}

}  // namespace game
