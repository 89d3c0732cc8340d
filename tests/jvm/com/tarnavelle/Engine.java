package com.tarnavelle;

/** The library's entries. Copy this class into a host app as it is. */
public final class Engine {
    public static final int BEGAN = 0, MOVED = 1, ENDED = 2, CANCELLED = 3;

    /**
     * Plays on the calling thread until the game quits; once in a process. A size of 0 fits the display. False if it
     * could not start, with the reason in the log.
     */
    public static native boolean run(String assetFolder, String settingsFile, int width, int height);

    // These may be called from any thread.

    public static native void enterBackground();

    public static native void enterForeground();

    /** In pixels from the top left. Only for touches that do not reach the game's own window. */
    public static native void touch(int phase, int finger, float x, float y);

    public static native void back();

    public static native void quit();
}
