// When advertisements fall due.
#pragma once

namespace game {

// Counts this frame towards the interstitial and the banner. Each menu and each settings panel does it every frame.
void Advertising_Timer();

// Shows the interstitial if one is due. Returns how long the fade or wait that follows should last: 0 behind an
// interstitial, so that the game is ready when it closes, otherwise `seconds`. Before a scene change, ask
// director().accepts_change() first.
[[nodiscard]] double Interstitial_Or(double seconds);

}  // namespace game
