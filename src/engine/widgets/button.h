// A picture that swallows its touches and acts on a release inside it, and the menu that groups such buttons.
#pragma once

#include <functional>
#include <optional>

#include "engine/scene/sprite.h"

namespace engine {

class ScrollView;

class Button : public Sprite {
public:
    using Click = std::function<void(Button&)>;

    Button(const std::string& path, Click click);

    bool enabled = true;
    // By how much the picture grows while it is pressed.
    float press_zoom = 0.1F;

protected:
    void draw(DrawList& list, const Transform& world, std::uint8_t alpha) override;
    bool admits(Vec2 world) const override { return visible && enabled && extent().contains(to_local(world)); }

private:
    ScrollView* scroll_view() const;
    bool press(const Touch& touch);
    void drag(const Touch& touch);
    void release(const Touch& touch, bool counts);

    Click click_;
    std::optional<int> finger_;
    bool pressed_ = false;
    bool scrolled_ = false;
};

// Buttons that are switched on and off together.
class Menu : public Node {
public:
    bool enabled = true;

    Button& add_item(const std::string& path, Button::Click click, const Props& props = {});

protected:
    bool admits(Vec2 /*world*/) const override { return visible && enabled; }
};

}  // namespace engine
