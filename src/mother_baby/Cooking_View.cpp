/*
 * Gives cooking screens their praise, their spreading by strokes and their closing show of stars.
 */
#include "mother_baby/Cooking_View.h"

namespace game {

void Cooking_View::Praise(const Node& thing) {
    Appriciation();
    Particle(*thing.parent(), thing.position, 0.2, Plain_Burst, 1);
}

bool Cooking_View::Spread(Hand_Indication* hand, Sprite& layer, int opacity_a_stroke) {
    if (layer.opacity == 255) return false;
    if (hand) hand->HideHand();
    if (Throttle(*background, 1.06)) play_sound("apply_Cream.mp3");
    // With 51 a stroke, the fifth takes the layer from 204 to 255 and returns true; later strokes
    // stop at the first check.
    layer.opacity += opacity_a_stroke;
    return layer.opacity == 255;
}

void Cooking_View::Serve(const Setting_Panel& own_panel, int stars_z) {
    Particle(*this, Screen_Centre, 0.2, Falling_Stars, stars_z);
    run(delay(1.3), [&own_panel] {
        if (!own_panel.Leaving()) director().pop();  // or the choice to leave would go with this screen
    });
}

}  // namespace game
