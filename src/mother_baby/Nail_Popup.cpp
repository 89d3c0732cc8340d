/*
 * Keeps each nail as three stacked pictures plus a clipping, and takes it from long to smooth
 * through visibility and opacity alone. Cut hides the uncut picture, shows the rough one and drops
 * the clipping; File then wears the rough one off while the smooth one appears. All_Cut and
 * Long_Nail read the uncut picture's visibility, and the Done tag marks a filed nail, so Reset has
 * to restore all of these.
 */
#include "mother_baby/Nail_Popup.h"

#include <algorithm>
#include <stdexcept>

#include "shell/Effects.h"
#include "shell/Game_State.h"
#include "shell/activity/Targets.h"

namespace game {
namespace {

struct Nail_Plan {
    Vec2 uncut, rough, smooth;  // in the popup
    Vec2 clipping;              // on the screen
};
constexpr std::array<Nail_Plan, 3> Nail_Plans{{
    {{388.17, 1078.16}, {376.5, 1103.16}, {373.17, 1104.83}, {235, 490}},
    {{654.83, 1069.83}, {656.5, 1104.83}, {656.5, 1103.16}, {398, 484}},
    {{846.5, 1109.83}, {849.83, 1131.5}, {848.16, 1133.16}, {501, 505}},
}};

constexpr int Opacity_A_Stroke = 25;

}  // namespace

Nail_Popup::Nail_Popup(Node& screen) : Sprite("DCV_Nail_Popup.png") {
    for (int k = 1; const Nail_Plan& plan : Nail_Plans) {
        Nail& nail = nails[k - 1];
        nail.uncut = &add_sprite(numbered("DCV_Cut_Nail_1_%d.png", k), {.at = plan.uncut});
        nail.rough = &add_sprite(numbered("DCV_Cut_Nail_2_%d.png", k), {.at = plan.rough});
        nail.smooth = &add_sprite(numbered("DCV_Cut_Nail_3_%d.png", k), {.at = plan.smooth});
        // A child of the screen, not of the popup, so its position and its fall are in screen
        // space.
        nail.clipping = &screen.add_sprite("DCV_Move_Nail_Part.png", {.scale = Item_Scale, .z = 8});
        nail.clipping->flip_x = k > 1;
        nail.clipping_home = plan.clipping;
        ++k;
    }
    Reset();
}

void Nail_Popup::Reset() {
    for (const Nail& nail : nails) {
        nail.uncut->visible = true;
        nail.rough->visible = nail.clipping->visible = false;
        nail.rough->opacity = 255;
        // Without this, File would still skip the nails that were filed before the reset.
        nail.rough->tag = NoTag;
        nail.smooth->opacity = 0;
        nail.clipping->position = nail.clipping_home;
    }
}

bool Nail_Popup::Cut(const Rect& jaws) {
    bool cut_one = false;
    for (const Nail& nail : nails) {
        // A nail that is already cut is passed over, so its clipping cannot fall twice.
        if (!nail.uncut->visible || !jaws.meets(Zone(*nail.uncut))) continue;
        nail.uncut->visible = false;
        nail.rough->visible = nail.clipping->visible = true;
        nail.clipping->run(move_by(1, {0, -1000}));
        play_sound("nail_clipper.mp3");
        cut_one = true;
    }
    return cut_one;
}

bool Nail_Popup::All_Cut() const {
    return std::ranges::none_of(nails, [](const Nail& nail) { return nail.uncut->visible; });
}

Vec2 Nail_Popup::Long_Nail() const {
    const auto* nail = std::ranges::find_if(nails, [](const Nail& one) { return one.uncut->visible; });
    // Ask All_Cut first: with no long nail left there is no point to return.
    if (nail == nails.end()) throw std::logic_error("every nail is cut");
    return Zone(*nail->uncut).centre();
}

bool Nail_Popup::File(const Rect& tip) {
    for (const Nail& nail : nails) {
        if (nail.rough->tag == Done || !tip.meets(Zone(*nail.rough))) continue;
        Wear_Off(*nail.rough, Opacity_A_Stroke);
        // The two opacities add up to 255 after each stroke: with the rough picture at 205, the
        // smooth one stands at 50.
        nail.smooth->opacity = 255 - nail.rough->opacity;
        if (nail.rough->tag == Done) {
            Appriciation();
            Particle(*parent(), Zone(*nail.rough).centre(), 0.2, Plain_Burst, 12);
        }
        // One call files one nail, even where the tip meets two.
        return true;
    }
    return false;
}

}  // namespace game
