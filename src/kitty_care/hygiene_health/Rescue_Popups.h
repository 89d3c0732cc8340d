// The rescue's close-ups: the nails of her feet or of a paw, her ear, and the clock. Each adds itself to the screen,
// closed.
#pragma once

#include <span>
#include <vector>

#include "shell/activity/Close_Up.h"

namespace game {

// A part of the chosen kitty. `then` runs once it has opened or closed.
class Rescue_Popup {
public:
    void Open(Action then) const;
    void Close(Action then) const;

protected:
    Rescue_Popup(Node& owner, const char* picture_pattern);

    // The middle of a child of the picture, in the screen's space, as wide as `share` of its image.
    Rect Hit_Area(const Node& thing, double share) const;

    Node& screen;
    Close_Up close_up;
};

class Rescue_Nail_Popup : public Rescue_Popup {
public:
    Rescue_Nail_Popup(Node& owner, const char* picture_pattern, std::span<const Vec2> places, double nail_scale);

    // Each works on the first nail in reach that still needs it, and is false if there is none.
    bool Cut_Tip(const Rect& blades);
    bool Cut_Skin(const Rect& blades);
    // One stroke of the 17 that a nail takes. The nail, or null.
    const Sprite* File(const Rect& file);

    // What each tool has still to do first, or null.
    const Sprite* Next_Tip() const;
    const Sprite* Next_Rough_Nail() const;
    const Sprite* Next_Skin() const;

    int Strokes_Needed() const;

private:
    bool In_Reach(const Sprite& part, const Rect& tool) const;
    bool Cut(const std::vector<Sprite*>& parts, const Rect& blades);

    std::vector<Sprite*> skins, filed_nails, rough_nails, tips;
};

class Rescue_Ear_Popup : public Rescue_Popup {
public:
    explicit Rescue_Ear_Popup(Node& owner);

    // Takes the first bug under the lens out of the ear.
    bool Catch_Bug(const Rect& lens);

private:
    void Add_Bug(Vec2 start, double heading, Vec2 turning_point, double heading_back);

    std::vector<Sprite*> bugs;
};

class Rescue_Clock_Popup {
public:
    explicit Rescue_Clock_Popup(Node& owner);

    // An hour goes by, between the two call-backs.
    void Open(Action hands_start, Action hands_stop) const;
    void Close() const;

private:
    Sprite &dimmer, &face, &hour_hand, &minute_hand;
};

}  // namespace game
