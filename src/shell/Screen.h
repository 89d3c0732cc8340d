// What every menu and activity is: a layer fitted to the display, which hears every touch.
#pragma once

#include "shell/BridgeClass.h"
#include "shell/Effects.h"
#include "shell/Game_State.h"
#include "shell/Prelude.h"

namespace game {

class Setting_Panel;

class Screen : public Layer {
protected:
    Screen();

    virtual void Touch_Began() {}
    virtual void Touch_Moved() {}
    virtual void Touch_Ended() {}

    // Whether the latest touch is inside the node's bounding box, wherever in the tree the node is.
    bool Touched(const Node& node) const { return node.under(touch); }

    // Direction and IS_Print must be set first.
    Setting_Panel& Add_Setting_Panel(int z);

    // Switches all input off for a moment, the settings panel's too.
    void Touch_Duration(double seconds);
    void Touch_Enable();

    Vec2 touch_point;  // the latest touch, in this screen's space

private:
    void Track(const Touch& latest);

    Touch touch;
};

}  // namespace game
