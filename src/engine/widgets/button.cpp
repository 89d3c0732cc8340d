/*
 * Follows one finger from press to release, and clicks if it ends on the button without having
 * scrolled. The button swallows its touches, so it hands them on to the nearest scroll view above
 * it, which could not scroll otherwise.
 */
#include "engine/widgets/button.h"

#include "engine/widgets/scroll_view.h"

namespace engine {

Button::Button(const std::string& path, Click click) : Sprite(path), click_(std::move(click)) {
    Listener& touches = listener();
    touches.swallows = true;
    touches.began = [this](const Touch& touch) { return press(touch); };
    touches.moved = [this](const Touch& touch) { drag(touch); };
    touches.ended = [this](const Touch& touch) { release(touch, true); };
    touches.forgotten = [this](const Touch& touch) { release(touch, false); };
}

ScrollView* Button::scroll_view() const {
    for (Node* node = parent(); node; node = node->parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(node)) return view;
    }
    return nullptr;
}

bool Button::press(const Touch& touch) {
    if (!reachable_at(touch.location)) return false;
    if (finger_) return true;  // a second finger is swallowed, and does nothing
    finger_ = touch.finger;
    pressed_ = true;
    scrolled_ = false;
    if (ScrollView* view = scroll_view()) view->grab(touch);
    return true;
}

void Button::drag(const Touch& touch) {
    if (finger_ != touch.finger) return;
    if (ScrollView* view = scroll_view()) {
        view->drag(touch);
        // Once set it stays set for this touch, so coming back to the button does not make it a
        // click.
        scrolled_ = scrolled_ || view->dragged();
    }
    pressed_ = !scrolled_ && reachable_at(touch.location);
}

void Button::release(const Touch& touch, bool counts) {
    if (finger_ != touch.finger) return;
    finger_.reset();
    pressed_ = false;
    if (ScrollView* view = scroll_view()) {
        // Must be asked before let_go(), which clears it.
        scrolled_ = scrolled_ || view->dragged();
        view->let_go(touch);
    }
    // Comes last, when the finger and the pressed look are already reset.
    if (counts && !scrolled_ && reachable_at(touch.location)) click_(*this);
}

void Button::draw(DrawList& list, const Transform& world, std::uint8_t alpha) {
    if (!pressed_) return Sprite::draw(list, world, alpha);
    // The shift keeps the centre in place: at 0.1, a width of 100 is drawn from -5 to 105.
    Sprite::draw(list, world * Transform::of(size.centre() * -press_zoom, 0, 1 + press_zoom), alpha);
}

Button& Menu::add_item(const std::string& path, Button::Click click, const Props& props) {
    Button& item = add<Button>(props, path, std::move(click));
    item.press_zoom = 0;
    return item;
}

}  // namespace engine
