/*
 * Passes the game's requests on, the advertising ones to Quorvane and the rest to static Java
 * methods through Outside(). Two calls first consult flags that Advertising_Timer sets, so asking
 * for an advertisement does not mean that one appears.
 */
#include "shell/BridgeClass.h"

#include "shell/Game_State.h"
#include "shell/Outside.h"
#include "shell/Quorvane.h"

namespace game {

using host::JavaClass;

void BridgeClass::Show_Admob_FullAd() {
    if (!IS_FULL_AD) return;
    Quorvane::showInterstitialAds();
    // Flag and count go back together. With the count left above the delay, the next
    // Advertising_Timer would set the flag again at once.
    IS_FULL_AD = false;
    Full_Ad_CNT = 0;
}

void BridgeClass::Show_Reward_Ad() {
    Quorvane::showRewardAds();
}

void BridgeClass::Show_Top_Banner_Ad() {
    // Comes before the test, so the rectangle goes even when no banner replaces it. The banner's
    // flag is not cleared here: once due, it stays due.
    Quorvane::hideRectangleBanner();
    if (IS_BANNER_AD && Selected_Level >= 1 && Selected_Level <= 7) Quorvane::showBannerAdsTop();
}

// The rectangle takes the place of the banner and the icon. Hide_Box_Ad brings neither of them
// back.
void BridgeClass::Show_Box_Ad() {
    Quorvane::hideBannerAds();
    Quorvane::hideIconAd();
    Quorvane::showRectangleBanner(rectangleBannerPostion::Beside_Popup);
}

void BridgeClass::Hide_Box_Ad() {
    Quorvane::hideRectangleBanner();
}

void BridgeClass::Hide_Banner_Box_Ad() {
    Quorvane::hideRectangleBanner();
    Quorvane::hideBannerAds();
}

void BridgeClass::Show_Icon_Ad(float x, float y, float w, float h) {
    Quorvane::showIconAd(x, y, w, h);
}

void BridgeClass::Hide_Icon_Ad() {
    Quorvane::hideIconAd();
}

void BridgeClass::Show_Overlay_Ad() {
    Quorvane::ShowOverlayAD();
}

void BridgeClass::MoreGame() {
    Quorvane::showMoreApps();
}

void BridgeClass::AppOpenMethod() {
    Outside().java.call({JavaClass::Activity, "AppOpenMethod"});
}

std::string BridgeClass::Show_Level_No(int index) {
    return Outside().java.ask_text({JavaClass::Activity, "Show_Level_call", {index}});
}

void BridgeClass::Screen_Name(const std::string& name) {
    Outside().java.call({JavaClass::Activity, "Screen_View_Name", {name}});
}

void BridgeClass::RateGame() {
    Outside().java.call({JavaClass::Activity, "Review_Popup"});
}

void BridgeClass::Vibrate(int milliseconds) {
    Outside().java.call({JavaClass::Activity, "vibrate", {milliseconds}});
}

bool BridgeClass::Get_Consent() {
    // Anything but exactly "YES", an empty answer included, counts as no consent.
    return Outside().java.ask_text({JavaClass::Activity, "CheckConsent"}) == "YES";
}

bool BridgeClass::Is_Connected() {
    return Outside().java.ask_flag({JavaClass::Connectivity, "isConnectedToInternet"});
}

}  // namespace game
