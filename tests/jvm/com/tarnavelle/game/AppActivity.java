package com.tarnavelle.game;

/** A host activity with bad habits: it answers null, throws, and has no analyticsInitialise. */
public final class AppActivity {
    public static void AppOpenMethod() {
        Calls.record();
        throw new IllegalStateException("no advertisement");
    }

    public static String Show_Level_call(int index) {
        Calls.record(index);
        if (index == 4) throw new IllegalStateException("not fetched");
        return index == 0 ? "1,2" : index == 2 ? "true,true" : null;
    }

    public static String CheckConsent() { Calls.record(); return null; }
    public static void Review_Popup() { Calls.record(); }
    public static void vibrate(int milliseconds) { Calls.record(milliseconds); }
    public static void firebaseEvent(String name) { Calls.record(name); }
    public static void Screen_View_Name(String name) { Calls.record(name); }
    public static void analyticsScreen(String name, String screenClass) { Calls.record(name, screenClass); }
    public static void analyticsEvent(String name) { Calls.record(name); }
    public static void openUrl(String address) { Calls.record(address); }
}
