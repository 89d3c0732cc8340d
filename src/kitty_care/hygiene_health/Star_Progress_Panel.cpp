/*
 * Runs a progress bar with a star riding on it: one call toggles bar, panel and star in or out
 * together, and others move the star, change its face or spin it.
 */
#include "kitty_care/hygiene_health/Star_Progress_Panel.h"

#include <algorithm>

namespace game {
namespace {

constexpr Vec2 Star_Start{50.65, 70.83};
// Where the track of the bar's picture ends: the star may ride to there, and no further.
constexpr float Star_End = 390;

}  // namespace

Star_Progress_Panel::Star_Progress_Panel()
    : Progress_Panel(kitty_asset("KBV_Progressbar_Back.png"), kitty_asset("KBV_Progressbar_Fill.png")),
      star(add_sprite(kitty_asset("KBV_Progressbar_Star.png"), {.at = Star_Start, .scale = 0.5})) {}

void Star_Progress_Panel::Progress_Entry_Exit() {
    const bool coming = Toggle(kitty_asset(""));
    if (coming) {
        star.set_image(kitty_asset("KBV_Progressbar_Star.png"));
        star.position = Star_Start;
    }
    for (Sprite* part : std::array<Sprite*, 3>{this, &bar, &star}) {
        if (coming) part->opacity = 0;
        part->run(coming ? fade_in(0.5) : fade_out(0.5));
    }
}

// The star's way is cut to what is left from where it stands now: at x 380 a way of 30 becomes 10,
// and at 390 it becomes 0. The bar's percentage is passed on as it is.
void Star_Progress_Panel::Advance(double percent, double star_way, double seconds) {
    Fill(percent, seconds);
    star.run(move_by(seconds, {std::min<double>(star_way, Star_End - star.position.x), 0}));
}

void Star_Progress_Panel::Nudge_Star(float way) {
    star.position.x = std::min(star.position.x + way, Star_End);
}

void Star_Progress_Panel::Cheer_On() {
    if (Percent() >= 30 && !Full()) star.set_image(kitty_asset("KBV_Progressbar_Star2.png"));
}

void Star_Progress_Panel::Celebrate() {
    star.set_image(kitty_asset("KBV_Progressbar_Star1.png"));
    star.run(rotate_by(0.2, 360));
}

}  // namespace game
