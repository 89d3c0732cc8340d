// A window on a taller container that is dragged up and down, glides on, and bounces at its ends.
#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace engine {

class ScrollView : public Node {
public:
    struct Options {
        Size view;
        bool bounces = true;
        bool clips = true;
        bool shows_bar = false;
    };

    explicit ScrollView(const Options& options);

    // While it is off, its buttons are too.
    bool enabled = true;

    // Add the things to scroll here.
    Node& content() const { return *content_; }
    // Widened to the view if it is smaller. Shows the top.
    void set_content_size(Size wanted);
    // Slowing towards the end; 0 s is at once.
    void scroll_to_top(double seconds) { scroll_to(lowest(), seconds); }
    void scroll_to_bottom(double seconds) { scroll_to(0, seconds); }

    // For the buttons inside, which swallow the touches that would scroll it.
    void grab(const Touch& touch);
    void drag(const Touch& touch);
    void let_go(const Touch& touch);
    // The finger has gone too far for a tap.
    bool dragged() const { return dragged_; }

protected:
    void advance(float seconds) override;
    bool admits(Vec2 world) const override;

private:
    class Bar;

    // The content's y runs from this (the top shows) to 0 (the bottom shows).
    float lowest() const { return size.height - content_->size.height; }
    float overshoot() const;
    void scroll_to(float y, double seconds);
    void shift(float by);
    void glide(float seconds);

    bool bounces_;
    Node* content_;
    Node* bar_ = nullptr;

    std::optional<int> finger_;
    float finger_y_ = 0;
    bool dragged_ = false;
    float speed_ = 0;
    float previous_y_ = 0;
};

}  // namespace engine
