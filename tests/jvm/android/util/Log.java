package android.util;

import com.tarnavelle.game.Calls;

/** Stands in for the phone's log, for the tests only: each line is recorded as a call. */
public final class Log {
    public static int println(int priority, String tag, String message) {
        Calls.record(priority, tag, message);
        return message.length();
    }
}
