/*
 * Starting a hint sets an endless animation going and at once hands Tell_Hint the matching path,
 * so a change to one needs the same change to the other. The ghost derives its path from the grip
 * and reach that Carried stored, a rubbing pointer from its current scale and rotation. Both must
 * have a parent by then, or the animation starts but no path is told. Park and Reset end the
 * loops.
 */
#include "shell/activity/Hints.h"

#include "shell/Effects.h"
#include "shell/Hint_Gesture.h"

namespace game {
namespace {

constexpr double Pointer_Scale = 0.25;

}  // namespace

Ghost_Hint::Ghost_Hint() {
    scale = Item_Scale;
    Park();
}

void Ghost_Hint::Glide(const std::string& image, Vec2 from, Vec2 to, const Pace& pace) {
    Tour(image, from, {to}, pace);
}

void Ghost_Hint::Tour(const std::string& image, Vec2 from, std::initializer_list<Vec2> stops, const Pace& pace) {
    std::vector<Action> legs;
    for (const Vec2 stop : stops) legs.push_back(move_to(pace.glide, stop));
    set_image(image);
    // The ghost jumps back to the start while it is transparent. With the default pace, one stop
    // makes a round of 1.5 + 0.5 + 2 = 4 s.
    run(place(from),
        forever(fade_to(0, 170), Action::in_turn(std::move(legs)), fade_out(0.5), place(from), delay(pace.pause)));

    // The finger takes the tool where the ghost starts, and carries it so that its picture's centre covers the ghost's.
    const Vec2 held_centre = reach + Transform::of({}, rotation, {1, 1})
                                         .turn({(0.5 - grip.anchor.x) * size.width * grip.scale,
                                                (0.5 - grip.anchor.y) * size.height * grip.scale});
    std::vector<Vec2> path{Point_Of(*this, {0.5, 0.5}, from)};
    // Unrotated and with no reach, a picture 200 high held by the default grip at scale 0.5 has
    // its centre 50 above the finger, so each stop is told 50 below the ghost's centre there.
    for (const Vec2 stop : stops) path.push_back(Point_Of(*this, {0.5, 0.5}, stop) - held_centre);
    if (parent()) Tell_Hint(*parent(), *this, Hint_Gesture::Kind::Drag, std::move(path));
}

// Call it before the glide, which works out its path at once; the values stay for later glides
// until replaced.
void Ghost_Hint::Carried(const Grip& held, Vec2 from_finger) {
    grip = held;
    reach = from_finger;
}

void Ghost_Hint::Park() {
    stop_actions();
    position = Park_Position;
}

Pointer_Hint::Pointer_Hint() : Skeleton(kitty_asset("Common_Indication.json"), kitty_asset("Common_Indication.atlas")) {
    position = Park_Position;
    scale = Pointer_Scale;
}

void Pointer_Hint::Point_At(Vec2 point, const char* gesture) {
    Show(point, gesture);
    if (std::string_view(gesture) == Pointing) return Tell(Hint_Gesture::Kind::Tap, {point});
    Tell(Hint_Gesture::Kind::Rub, {Rubbing_Hand(point, -1), Rubbing_Hand(point, 1)});
}

void Pointer_Hint::Rub_Along(Vec2 from, std::initializer_list<Vec2> stops, double leg) {
    Show(from, Rubbing);
    std::vector<Action> legs;
    // It starts from `from` once, and then goes round the stops: the rub is around their middle.
    std::vector<Vec2> path;
    for (const Vec2 stop : stops) {
        legs.push_back(move_to(leg, stop));
        path.push_back(Rubbing_Hand(stop, 0));
    }
    run(forever(Action::in_turn(std::move(legs))));
    Tell(Hint_Gesture::Kind::Rub, std::move(path));
}

// Upright at scale 0.25, side 1 gives a point 37.5 to the right of the origin and 100 above it,
// and side 0 the middle of the stroke.
Vec2 Pointer_Hint::Rubbing_Hand(Vec2 origin, int side) const {
    // The rubbing hand goes to and fro well above the origin.
    return Transform::of(origin, rotation, scale).apply({150.0 * side, 400});
}

void Pointer_Hint::Sway_From(Vec2 point) {
    Show(point, Pointing);
    run(forever(Sway(2, {150, 0})));
    Tell(Hint_Gesture::Kind::Rub, {point, point + Vec2{150, 0}});
}

void Pointer_Hint::Glide(Vec2 from, Vec2 to, double linger) {
    Show(from, Pointing);
    // A round lasts 1 + 2 + linger + 1 seconds, 5 by default; the jump back happens while hidden.
    run(forever(show(), delay(1), move_to(2, to), delay(linger), hide(), place(from), delay(1)));
    Tell(Hint_Gesture::Kind::Drag, {from, to});
}

// Running actions are left alone, so a pointer that was moving needs Reset before its next hint.
void Pointer_Hint::Show(Vec2 point, const char* gesture) {
    position = point;
    visible = true;
    loop(gesture);
}

void Pointer_Hint::Tell(Hint_Gesture::Kind kind, std::vector<Vec2> path) {
    if (parent()) Tell_Hint(*parent(), *this, kind, std::move(path));
}

void Pointer_Hint::Reset() {
    stop_actions();
    clear_animations();
    visible = false;
    scale = Pointer_Scale;
    rotation = 0;
}

}  // namespace game
