// The two hints that an activity keeps itself: a ghost of the tool gliding to its target, and the animated pointer.
#pragma once

#include "shell/Hint_Gesture.h"
#include "shell/activity/Activity.h"
#include "shell/activity/Held_Tool.h"

namespace game {

class Ghost_Hint : public Sprite {
public:
    struct Pace {
        double glide = 1.5;
        double pause = 2;
    };

    Ghost_Hint();

    // Again and again, at the scale that it has.
    void Glide(const std::string& image, Vec2 from, Vec2 to, const Pace& pace);
    void Glide(const std::string& image, Vec2 from, Vec2 to) { Glide(image, from, to, Pace{}); }
    // The same, by way of several stops.
    void Tour(const std::string& image, Vec2 from, std::initializer_list<Vec2> stops, const Pace& pace);
    void Park();
    // How the screen holds the tool that the next glide shows: its grip, and where the tool stands from the finger. The
    // hint tells the finger's path from it, with the tool turned as the ghost is.
    void Carried(const Grip& grip, Vec2 from_finger = {});

private:
    Grip grip{};
    Vec2 reach{};
};

class Pointer_Hint : public Skeleton {
public:
    static constexpr const char* Pointing = "Animation_2";
    static constexpr const char* Rubbing = "Animation_4";

    Pointer_Hint();

    void Point_At(Vec2 point, const char* gesture = Pointing);
    // Points, and drifts 150 to the right and back.
    void Sway_From(Vec2 point);
    // Again and again, resting at the target for `linger` seconds.
    void Glide(Vec2 from, Vec2 to, double linger = 1);
    // Rubs while it goes round by way of the stops, `leg` seconds each, without end.
    void Rub_Along(Vec2 from, std::initializer_list<Vec2> stops, double leg);
    // Still, hidden and upright.
    void Reset();

private:
    void Show(Vec2 point, const char* gesture);
    Vec2 Rubbing_Hand(Vec2 origin, int side) const;
    void Tell(Hint_Gesture::Kind kind, std::vector<Vec2> path);
};

}  // namespace game
