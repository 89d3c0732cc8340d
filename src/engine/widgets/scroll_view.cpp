/*
 * Moves a content node up and down under one finger and lets it glide on afterwards. Touches
 * arrive from its own listener or from buttons inside, through the same three methods. Dragging
 * only moves the content; advance() measures the speed from that movement and, once the finger is
 * gone, glides with it.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/draw_list.h"

namespace engine {
namespace {

constexpr float TapSlack = 16;  // points: a small child's tap is never quite still
// Rates of exponential decay per second: gliding freely, the speed falls to about 5% (e to the -3)
// in one second.
constexpr float Friction = 3;
constexpr float EdgeFriction = 30;
constexpr float Spring = 12;
constexpr float TopSpeed = 4000;

}  // namespace

class ScrollView::Bar : public Node {
protected:
    void draw(DrawList& list, const Transform& world, std::uint8_t alpha) override {
        list.add({.area = extent(), .colour = Black, .alpha = static_cast<std::uint8_t>(alpha / 4)}, world);
    }
};

ScrollView::ScrollView(const Options& options) : bounces_(options.bounces), content_(&add<Node>()) {
    size = content_->size = options.view;
    clips_ = options.clips;
    if (options.shows_bar) bar_ = &add<Bar>({.opacity = 0});

    Listener& touches = listener();
    touches.swallows = true;
    touches.began = [this](const Touch& touch) {
        if (!reachable_at(touch.location) || !extent().contains(to_local(touch.location))) return false;
        grab(touch);
        return true;
    };
    touches.moved = [this](const Touch& touch) { drag(touch); };
    touches.ended = touches.forgotten = [this](const Touch& touch) { let_go(touch); };
}

bool ScrollView::admits(Vec2 world) const {
    return visible && enabled && (!clips_ || extent().contains(to_local(world)));
}

void ScrollView::set_content_size(Size wanted) {
    // Never smaller than the view, so lowest() is at most 0 and the clamps keep their bounds in
    // order.
    content_->size = {std::max(wanted.width, size.width), std::max(wanted.height, size.height)};
    scroll_to_top(0);
}

void ScrollView::scroll_to(float y, double seconds) {
    content_->stop_actions();
    speed_ = 0;
    if (seconds > 0) {
        const auto slowing = [](float time, float power) { return 1 - std::pow(1 - time, power); };
        content_->run(move_to(seconds, {0, y}).eased(slowing, 4));
    } else {
        // Both are set, so that the jump is not taken for movement, which would give speed or
        // light up the bar.
        content_->position.y = previous_y_ = y;
    }
}

void ScrollView::grab(const Touch& touch) {
    if (finger_) return;
    finger_ = touch.finger;
    finger_y_ = to_local(touch.location).y;
    dragged_ = false;
    speed_ = 0;
    content_->stop_actions();
}

void ScrollView::drag(const Touch& touch) {
    if (finger_ != touch.finger || !enabled) return;
    const float y = to_local(touch.location).y;
    // finger_y_ stays put until the slack is used up, so slow movement adds up.
    if (!dragged_ && std::abs(y - finger_y_) < TapSlack) return;
    dragged_ = true;
    content_->stop_actions();
    // Beyond an end, the content follows at 0.4 of the finger's pace.
    shift((y - finger_y_) * (overshoot() == 0 ? 1 : 0.4F));
    finger_y_ = y;
}

// The speed is kept, for the glide.
void ScrollView::let_go(const Touch& touch) {
    if (finger_ != touch.finger) return;
    finger_.reset();
    dragged_ = false;
}

// Signed: with a view of 300 and content of 1000, y 20 gives 20, y -710 gives -10, and anything
// from -700 to 0 gives 0.
float ScrollView::overshoot() const {
    return content_->position.y - std::clamp(content_->position.y, lowest(), 0.0F);
}

void ScrollView::shift(float by) {
    const float give = bounces_ ? size.height / 3 : 0;
    content_->position.y = std::clamp(content_->position.y + by, lowest() - give, give);
}

void ScrollView::glide(float seconds) {
    shift(speed_ * seconds);
    const float beyond = overshoot();
    speed_ *= std::exp(-(beyond == 0 ? Friction : EdgeFriction) * seconds);
    if (std::abs(speed_) < 10) speed_ = 0;
    // The last half point is closed at once, as the decay alone would never quite arrive.
    content_->position.y -= std::abs(beyond) < 0.5F ? beyond : beyond * (1 - std::exp(-Spring * seconds));
}

void ScrollView::advance(float seconds) {
    if (seconds <= 0) return;
    if (finger_) {
        // Averaged with the earlier speed, so that one uneven frame does not decide the glide.
        const float now = (content_->position.y - previous_y_) / seconds;
        speed_ = std::clamp(std::lerp(speed_, now, 0.5F), -TopSpeed, TopSpeed);
    } else if (!content_->busy()) {
        glide(seconds);
    }

    if (bar_) {
        const float share = size.height / content_->size.height;
        bar_->size = {6, size.height * share};
        // Leaves the overshoot out, so the bar stays inside the view during a bounce.
        bar_->position = {size.width - 14, (overshoot() - content_->position.y) * share};
        const bool moving = content_->position.y != previous_y_;
        bar_->opacity = moving ? 255 : to_byte(static_cast<float>(bar_->opacity) - 500 * seconds);
    }
    previous_y_ = content_->position.y;
}

}  // namespace engine
