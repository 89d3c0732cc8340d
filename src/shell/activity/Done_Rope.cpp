#include "shell/activity/Done_Rope.h"

#include "shell/Effects.h"
#include "shell/Game_State.h"

namespace game {

Done_Rope::Done_Rope() : Sprite("BT_DoneRope.png"), button(add_sprite("BT_DoneButton.png", {.at = {16, 10}, .z = 2})) {
    anchor = {0.5, 1};
    scale = Item_Scale;
    visible = false;
}

void Done_Rope::Drop() {
    if (tag != Up) return;
    tag = Dropped;
    // Shown at once, not on the next frame: whoever asks for the rope meanwhile sees it coming.
    visible = true;
    run(move_by(0.5, {0, -500}), forever(Rock(1, -0.5)));
}

void Done_Rope::Pull(Action ending) {
    stop_actions();
    rotation = 0;
    tag = Tapped;
    run(move_by(0.5, {0, 500}), hide(), std::move(ending));
}

}  // namespace game
