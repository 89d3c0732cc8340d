/*
 * Turns the game's advertising calls into Java calls by method name, through the host's bridge:
 * Tell_SDK for orders, Ask_SDK for questions answered as text. The reward listener goes the other
 * way, and its events are posted to the engine's thread.
 */
#include "shell/Quorvane.h"

#include <sstream>

#include "engine/engine.h"
#include "shell/Game_State.h"
#include "shell/Outside.h"
#include "shell/Prelude.h"

namespace game {
namespace {

template <class... Arguments>
void Tell_SDK(const char* method, Arguments... arguments) {
    // Everything goes over as an int: fractions are cut off, and an enum goes as its code.
    Outside().java.call({host::JavaClass::Advertising, method, {static_cast<int>(arguments)...}});
}

std::string Ask_SDK(const char* method) {
    return Outside().java.ask_text({host::JavaClass::Advertising, method});
}

}  // namespace

void Quorvane::setFirebaseEvent(const std::string& name) {
    Outside().java.call({host::JavaClass::Activity, "firebaseEvent", {name}});
}

bool Quorvane::isIconADLoaded() {
    return Ask_SDK("isIconLoaded") == "YES";
}

bool Quorvane::isInterstitalADLoaded() {
    return Ask_SDK("isLoadinterstitialAd") == "YES";
}

int Quorvane::getBannerHeight() {
    int height = 0;
    // An answer that does not start with a number gives 0.
    std::istringstream(Ask_SDK("bannerHeight")) >> height;
    return height;
}

void Quorvane::showInterstitialAds() {
    Tell_SDK("interstitialAd");
}

void Quorvane::showRewardAds() {
    Tell_SDK("RewardVideoAD");
}

void Quorvane::showBannerAdsTop() {
    Tell_SDK("bannerAdTop");
}

void Quorvane::hideBannerAds() {
    Tell_SDK("hideBanner");
}

void Quorvane::showRectangleBanner(rectangleBannerPostion position) {
    Tell_SDK("showRectangleBanner", position);
}

void Quorvane::hideRectangleBanner() {
    Tell_SDK("rectangleBannerHide");
}

void Quorvane::showIconAd(float x, float y, float w, float h) {
    // The SDK wants pixels, from the screen's top left.
    const Size frame = director().frame_size();
    const float across = frame.width / Design_Size.width;
    const float up = frame.height / Design_Size.height;
    // In a 1280 by 2272 frame both factors are 2: an icon of 100 by 95 centred on (480, 713) goes
    // out as left 860, top 751, width 200, height 190.
    Tell_SDK("showIconAd", (x - w / 2) * across, frame.height - (y + h / 2) * up, w * across, h * up);
}

void Quorvane::hideIconAd() {
    showIconAd(0, 0, 0, 0);
}

void Quorvane::ShowOverlayAD() {
    Tell_SDK("ShowAlertAD");
}

void Quorvane::showMoreApps() {
    Tell_SDK("moreApps");
}

void Quorvane::setQuorvaneRewardListener(QuorvaneRewardListener* listener) {
    quorvaneRewardListener = listener;
}

void Quorvane::removeQuorvaneRewardListener() {
    quorvaneRewardListener = nullptr;
}

void Quorvane::notifyRewardListener(void (QuorvaneRewardListener::*event)()) {
    post([event] {
        // Looked up when the posted call runs, so a listener removed in the meantime hears
        // nothing.
        if (quorvaneRewardListener) (quorvaneRewardListener->*event)();
    });
}

}  // namespace game
