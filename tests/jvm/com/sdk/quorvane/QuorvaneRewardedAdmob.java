package com.sdk.quorvane;

public final class QuorvaneRewardedAdmob {
    public static native void QuorvaneOnRewardADLoaded();

    public static native void QuorvaneOnRewardAdFailedToLoad();

    public static native void QuorvaneOnUserEarnedReward();
}
