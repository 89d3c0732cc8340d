package com.tarnavelle.game;

public final class Connectivity {
    public static volatile boolean online = true;

    public static boolean isConnectedToInternet() { Calls.record(); return online; }
}
