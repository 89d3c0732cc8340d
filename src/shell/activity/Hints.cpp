#include "shell/activity/Hints.h"

#include "shell/Effects.h"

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
    run(place(from),
        forever(fade_to(0, 170), Action::in_turn(std::move(legs)), fade_out(0.5), place(from), delay(pace.pause)));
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
    position = point;
    visible = true;
    loop(gesture);
}

void Pointer_Hint::Sway_From(Vec2 point) {
    Point_At(point);
    run(forever(Sway(2, {150, 0})));
}

void Pointer_Hint::Glide(Vec2 from, Vec2 to, double linger) {
    Point_At(from);
    run(forever(show(), delay(1), move_to(2, to), delay(linger), hide(), place(from), delay(1)));
}

void Pointer_Hint::Reset() {
    stop_actions();
    clear_animations();
    visible = false;
    scale = Pointer_Scale;
    rotation = 0;
}

}  // namespace game
