/*
 * Scales the layer by the fit worked out at launch and passes each touch to the virtual hooks,
 * after Track has stored it, so that Touched and touch_point are up to date there.
 */
#include "shell/Screen.h"

#include "shell/Setting_Panel.h"

namespace game {

Screen::Screen() {
    scale = {Max_ScaleX, Max_ScaleY};
    listener().began = [this](const Touch& latest) {
        Track(latest);
        Touch_Began();
        return true;
    };
    listener().moved = [this](const Touch& latest) {
        Track(latest);
        Touch_Moved();
    };
    listener().ended = [this](const Touch& latest) {
        Track(latest);
        Touch_Ended();
    };
}

void Screen::Track(const Touch& latest) {
    touch = latest;
    touch_point = to_local(latest.location);
}

Setting_Panel& Screen::Add_Setting_Panel(int z) {
    // Undoes this screen's scale; the panel puts it back on its inner layer.
    return add<Setting_Panel>({.scale = {1 / Max_ScaleX, 1 / Max_ScaleY}, .z = z});
}

void Screen::Touch_Duration(double seconds) {
    input().set_enabled(false);
    after(seconds, &Screen::Touch_Enable);
}

void Screen::Touch_Enable() {
    input().set_enabled(true);
}

}  // namespace game
