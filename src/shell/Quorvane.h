// The thin layer over the advertising SDK's Java bridge, and the holder of the one reward listener.
#pragma once

#include <string>

namespace game {

class QuorvaneRewardListener {
public:
    virtual void onRewardAdLoaded() {}
    virtual void onRewardAdFailedToLoad() {}
    virtual void onUserEarnedReward() {}

protected:
    ~QuorvaneRewardListener() = default;
};

// The SDK's code for a place on the screen.
enum class rectangleBannerPostion { Beside_Popup = 5 };

class Quorvane {
public:
    static void setFirebaseEvent(const std::string& name);

    static bool isIconADLoaded();
    static bool isInterstitalADLoaded();
    static int getBannerHeight();

    static void showInterstitialAds();
    static void showRewardAds();
    static void showBannerAdsTop();
    static void hideBannerAds();
    static void showRectangleBanner(rectangleBannerPostion position);
    static void hideRectangleBanner();
    // Centre and size in the design space.
    static void showIconAd(float x, float y, float w, float h);
    static void hideIconAd();
    static void ShowOverlayAD();
    static void showMoreApps();

    static void setQuorvaneRewardListener(QuorvaneRewardListener* listener);
    static void removeQuorvaneRewardListener();
    // Callable from any thread: the listener, if there is one by then, hears it on the engine's.
    static void notifyRewardListener(void (QuorvaneRewardListener::*event)());
};

}  // namespace game
