/** Loads the real library where Java has no phone's log, as on a desktop. */
public final class WithoutPlatformLog {
    public static void main(String[] arguments) {
        try {
            Class.forName("android.util.Log");
            throw new AssertionError("expected: no android.util.Log");
        } catch (ClassNotFoundException expected) {
            System.load(arguments[0]);
        }
    }
}
