/*
 * Animates a radio through tints, hops and bobs; blinking has to stop before it lands, as both an
 * action and a colour would be left over.
 */
#include "kitty_care/daily_life/Table_Radio.h"

namespace game {

Table_Radio::Table_Radio()
    : Sprite(kitty_asset("Sleep_Radio.png")),
      notes(add<Particles>({.at = size.centre()}, kitty_asset("Sleep_Music_Notes.plist"))) {}

void Table_Radio::Blink() {
    visible = true;
    run(forever(tint_to(0.25, Grey), tint_to(0.25, White)));
}

void Table_Radio::Stop_Blinking() {
    stop_actions();
    colour = White;
}

void Table_Radio::Land() {
    // Clears the endless blink first; stopped halfway, it could leave a grey tint.
    Stop_Blinking();
    Dance(1);
}

void Table_Radio::Play() {
    Dance(Endless);
    notes.restart();
}

void Table_Radio::Dance(int bobs) {
    // Squashes are relative to this scale.
    const double rest = scale.x;
    run(jump_by(0.5, {0, 0}, 20), scale_to(0.2, {rest + 0.1, rest - 0.1}), scale_to(0.2, rest),
        repeat(bobs, scale_to(0.8, {rest + 0.05, rest - 0.05}), scale_to(0.8, rest)));
}

}  // namespace game
