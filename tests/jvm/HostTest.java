import com.sdk.quorvane.QuorvaneRewardedAdmob;
import com.tarnavelle.Engine;
import com.tarnavelle.game.Calls;
import com.tarnavelle.game.Connectivity;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicInteger;

/** Loads the real library and plays it in real time, watching only what a host can see. */
public final class HostTest {
    private static final int WIDTH = 160, HEIGHT = 284;
    private static final Runnable NOTHING = () -> {};

    public static void main(String[] arguments) {
        try {
            System.load(arguments[0]);
            check(Calls.count("println 3 main ") == 1, "the start-up line goes to the phone's log at debug priority");
            QuorvaneRewardedAdmob.QuorvaneOnUserEarnedReward(); // too early, and harmless
            var played = CompletableFuture.supplyAsync(() -> Engine.run(arguments[1], "", WIDTH, HEIGHT));
            load();
            mainScreen();
            unlockTheFourthKitty();
            playTheMothersDressUp();
            Engine.quit();
            check(played.get(30, TimeUnit.SECONDS), "the run ends well");
            check(!Engine.run(arguments[1], "", WIDTH, HEIGHT), "a second run is refused");
            System.exit(0);
        } catch (Throwable failure) {
            failure.printStackTrace();
            System.err.println(Calls.ALL);
            Runtime.getRuntime().halt(1);
        }
    }

    private static void load() {
        await("isConnectedToInternet", 130, NOTHING);
        check(Calls.count("println 3 Tarnavelle is connected: 1") > 0, "loading says that it waits");
        check(Calls.count("AppOpenMethod") == 0, "loading waits for consent while online");

        Engine.enterBackground();
        pause(1000);
        int calls = Calls.ALL.size();
        pause(1000);
        check(Calls.ALL.size() == calls, "nothing runs in the background");
        Engine.enterForeground();

        Connectivity.online = false;
        await("firebaseEvent Below60", 1, NOTHING);
        check(Calls.count("AppOpenMethod") == 1, "the app-open advertisement is asked for");
    }

    private static void mainScreen() {
        await("Show_Level_call 4", 1, NOTHING);
        await("ShowAlertAD", 1, NOTHING);
        await("showIconAd 107 93 25 23", 1, NOTHING);
        await("moreApps", 1, () -> tap(590, 970));
        await("openUrl https://", 1, () -> tap(590, 1070));
        await("showRectangleBanner 5", 1, Engine::back);
        check(Calls.count("println 3 Tarnavelle Key with keycode 6 released") > 0, "the back key is logged");
        await("showIconAd 107 93 25 23", 2, () -> tap(428, 300)); // NO
    }

    private static void unlockTheFourthKitty() {
        nextMenu(() -> tap(320, 200));
        nextMenu(() -> tap(346, 800));
        nextMenu(() -> tap(480, 350));
        check(Calls.count("RewardVideoAD") >= 1, "the locked kitty asks for a video");
    }

    private static void playTheMothersDressUp() {
        nextMenu(Engine::back);
        nextMenu(() -> tap(85, 100));
        await("analyticsScreen Mom_Dressup_View_Screen Mom_Dressup_View_Screen", 1, () -> tap(469, 540));
        await("bannerAdTop", 1, NOTHING);
        check(Calls.count("interstitialAd") == 1, "with no delay given, an interstitial is due");

        // A top, trousers, shoes, a bag, and the done button.
        int[][] places = {{348, 816}, {332, 482}, {309, 944}, {56, 718}, {555, 986}};
        var turn = new AtomicInteger();
        await("vibrate 25", 1, () -> {
            int[] place = places[turn.getAndIncrement() % places.length];
            tap(place[0], place[1]);
        });
        await("analyticsEvent Mom_Dressup_View_End", 1, NOTHING);
    }

    /** Every menu hides the banner as it is built. */
    private static void nextMenu(Runnable gesture) {
        await("hideBanner", Calls.count("hideBanner") + 1, gesture);
    }

    /** Repeats the gesture until the call has come that often. */
    private static void await(String call, long times, Runnable gesture) {
        for (int tries = 0; Calls.count(call) < times; ++tries) {
            check(tries < 200, call + " comes");
            gesture.run();
            pause(400);
        }
    }

    /** In the design space. */
    private static void tap(float x, float y) {
        for (int phase : new int[] {Engine.BEGAN, Engine.ENDED}) {
            Engine.touch(phase, 0, x * WIDTH / 640, (1136 - y) * HEIGHT / 1136);
        }
    }

    private static void pause(long milliseconds) {
        try {
            Thread.sleep(milliseconds);
        } catch (InterruptedException interruption) {
            throw new IllegalStateException(interruption);
        }
    }

    private static void check(boolean holds, String what) {
        if (!holds) throw new AssertionError("expected: " + what);
    }
}
