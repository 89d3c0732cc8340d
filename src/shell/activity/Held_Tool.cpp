/*
 * Take readies one sprite for whichever tool is picked up, and Send_Home flies it back.
 */
#include "shell/activity/Held_Tool.h"

namespace game {

void Held_Tool::Take(const std::string& image, Vec2 at, const Grip& grip) {
    // Ends a flight home that is still running, whose hide() would make the newly taken tool
    // vanish.
    stop_actions();
    set_image(image);
    position = at;
    anchor = grip.anchor;
    scale = grip.scale;
    rotation = tilt = 0;
    opacity = 255;
    flip_x = false;
    visible = true;
}

void Held_Tool::Send_Home(Node& thumb, double seconds, Action then) {
    stop_actions();
    run(move_to(seconds, thumb.position_in(*parent())), hide());
    thumb.run(delay(seconds), show(), std::move(then));
}

void Held_Tool::Stop_Particles() {
    for (const auto& child : children()) {
        if (auto* particles = dynamic_cast<Particles*>(child.get())) particles->stop();
    }
}

}  // namespace game
