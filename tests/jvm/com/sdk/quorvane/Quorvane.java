package com.sdk.quorvane;

import com.tarnavelle.game.Calls;

/** Stands in for the advertising bridge. */
public final class Quorvane {
    public static String isIconLoaded() { Calls.record(); return "YES"; }
    public static String isLoadinterstitialAd() { Calls.record(); return "YES"; }
    public static String bannerHeight() { Calls.record(); return "50"; }
    public static void interstitialAd() { Calls.record(); }
    public static void bannerAdTop() { Calls.record(); }
    public static void hideBanner() { Calls.record(); }
    public static void showRectangleBanner(int position) { Calls.record(position); }
    public static void rectangleBannerHide() { Calls.record(); }
    public static void showIconAd(int x, int y, int w, int h) { Calls.record(x, y, w, h); }
    public static void ShowAlertAD() { Calls.record(); }
    public static void moreApps() { Calls.record(); }

    public static void RewardVideoAD() {
        Calls.record();
        new Thread(() -> {
            QuorvaneRewardedAdmob.QuorvaneOnRewardAdFailedToLoad();
            QuorvaneRewardedAdmob.QuorvaneOnRewardADLoaded();
            QuorvaneRewardedAdmob.QuorvaneOnUserEarnedReward();
        }).start();
    }
}
