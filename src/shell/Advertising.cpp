/*
 * Adds up frame times until an advertisement falls due, and cuts short a caller's wait when the
 * interstitial is shown.
 */
#include "shell/Advertising.h"

#include "engine/scene/director.h"
#include "shell/BridgeClass.h"
#include "shell/Game_State.h"

namespace game {

void Advertising_Timer() {
    const float seconds = engine::director().frame_seconds();
    Full_Ad_CNT += seconds;
    // Stays set until Show_Admob_FullAd clears it and restarts the count.
    if (Full_Ad_CNT >= Full_AD_Delay) IS_FULL_AD = true;
    Banner_Ad_CNT += seconds;
    if (Banner_Ad_CNT >= Banner_AD_Delay) IS_BANNER_AD = true;
}

double Interstitial_Or(double seconds) {
    if (!IS_FULL_AD) return seconds;
    BridgeClass::Show_Admob_FullAd();
    return 0;
}

}  // namespace game
