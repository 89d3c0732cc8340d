/*
 * Plays the tumble as two sequences timed to meet: the copy waits 0.15 seconds and falls for 0.5,
 * and the dustbin starts its dip after 0.65.
 */
#include "kitty_care/Dustbin.h"

#include "shell/Effects.h"

namespace game {

void Tumble_Into(Sprite& dustbin, Sprite& copy, Action chime) {
    const auto sparkle = [&dustbin] {
        Particle_Use(*dustbin.parent(), kitty_asset("RCV_Dustbin_Particle.plist"), 0, dustbin.position + Vec2{0, 50});
    };
    const auto thud = [] { Vibrate(30); };
    copy.run(delay(0.15), show(), kitty_sound("Trash_Object.mp3"),
             together(rotate_by(0.5, 360), move_by(0.5, {0, -200})), std::move(chime), sparkle);
    dustbin.run(delay(0.65), move_by(0.1, {0, -10}), thud, move_by(0.1, {0, 10}));
}

}  // namespace game
