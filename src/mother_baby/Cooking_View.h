// What the three cooking screens share. Each is pushed on top of the mother's meal, and pops itself when its dish is
// ready.
#pragma once

#include "shell/activity/Activity.h"

namespace game {

class Cooking_View : public Activity {
protected:
    using Activity::Activity;

    // The hint layer's hand leans over from above. Without a hint layer there is no hint.
    static constexpr int Hand_Degrees = -150;
    static constexpr double Hand_Scale = 0.7;
    static void Point_At(Hand_Indication* hand, Vec2 point) {
        if (hand) hand->TapEffect(point, 0, Hand_Scale, Endless, Hand_Degrees);
    }

    // A voice, and a burst where the thing lies.
    static void Praise(const Node& thing);
    // One stroke of soft cheese. True if it completes the layer.
    bool Spread(Hand_Indication* hand, Sprite& layer, int opacity_a_stroke);
    // Stars fall, and then the meal is back.
    void Serve(const Setting_Panel& own_panel, int stars_z);
};

}  // namespace game
