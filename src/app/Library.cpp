// The entries of the native library. docs/hosting.md shows their Java side.
#include <atomic>
#include <stdexcept>

#include "app/Start_Up.h"
#include "engine/sdl/main_loop.h"
#include "host/jni/jni_host.h"
#include "shell/Build_Settings.h"
#include "shell/Outside.h"
#include "shell/Quorvane.h"

using game::Quorvane;
using game::QuorvaneRewardListener;
namespace sdl = engine::sdl;

namespace {

// Made once in JNI_OnLoad and kept at file scope, because the application goes on using its
// interfaces after that function has returned.
std::unique_ptr<host::JniHost> java_host;
// Taken by the one run that a process has: the game state is not made for a second.
std::atomic<engine::Application*> application;

}  // namespace

extern "C" {

// The Java machine calls this when it loads the library. The host has to exist first, as
// Native_Start_Up logs through it at once. The application is only made here; it starts to play
// when Java calls run.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    java_host = std::make_unique<host::JniHost>(
        *machine, host::JniHost::ClassPaths{game::AppActivityClassName, game::Connectivity_Class_Name,
                                            game::Advertising_Class_Name});
    application = &game::Native_Start_Up(java_host->interfaces());
    return JNI_VERSION_1_6;
}

JNIEXPORT jboolean JNICALL Java_com_tarnavelle_Engine_run(JNIEnv* java, jclass, jstring assets, jstring settings_file,
                                                          jint width, jint height) {
    try {
        // Takes the pointer and clears it in one atomic step, so two threads that call together
        // cannot both get it. It is not put back, so a run that failed cannot be tried again in
        // the same process.
        engine::Application* app = application.exchange(nullptr);
        if (!app) throw std::logic_error("the game has been run already");
        sdl::RunOptions options{host::text_of(*java, assets), host::text_of(*java, settings_file)};
        // Unless both numbers are positive, the size keeps its default.
        if (width > 0 && height > 0) options.size = {width, height};
        game::Run(*app, options);
        return JNI_TRUE;
    } catch (const std::exception& error) {
        // A C++ exception must not pass into Java, so it is logged here and becomes a plain false.
        game::Log(error.what());
        return JNI_FALSE;
    }
}

JNIEXPORT void JNICALL Java_com_tarnavelle_Engine_enterBackground(JNIEnv*, jclass) {
    sdl::send_background(true);
}

JNIEXPORT void JNICALL Java_com_tarnavelle_Engine_enterForeground(JNIEnv*, jclass) {
    sdl::send_background(false);
}

JNIEXPORT void JNICALL Java_com_tarnavelle_Engine_touch(JNIEnv*, jclass, jint phase, jint finger, jfloat x, jfloat y) {
    // The number comes from Java, so its range is checked before the cast; Cancelled is the
    // highest phase let through. Others are dropped without a word.
    if (phase < 0 || phase > static_cast<int>(engine::Phase::Cancelled)) return;
    sdl::send_touch(static_cast<engine::Phase>(phase), finger, {x, y});
}

JNIEXPORT void JNICALL Java_com_tarnavelle_Engine_back(JNIEnv*, jclass) {
    sdl::send_back_key();
}

JNIEXPORT void JNICALL Java_com_tarnavelle_Engine_quit(JNIEnv*, jclass) {
    sdl::send_quit();
}

JNIEXPORT void JNICALL Java_com_sdk_quorvane_QuorvaneRewardedAdmob_QuorvaneOnRewardADLoaded(JNIEnv*, jclass) {
    // The three reward entries differ only in the listener method that they pass on.
    Quorvane::notifyRewardListener(&QuorvaneRewardListener::onRewardAdLoaded);
}

JNIEXPORT void JNICALL Java_com_sdk_quorvane_QuorvaneRewardedAdmob_QuorvaneOnRewardAdFailedToLoad(JNIEnv*, jclass) {
    Quorvane::notifyRewardListener(&QuorvaneRewardListener::onRewardAdFailedToLoad);
}

JNIEXPORT void JNICALL Java_com_sdk_quorvane_QuorvaneRewardedAdmob_QuorvaneOnUserEarnedReward(JNIEnv*, jclass) {
    Quorvane::notifyRewardListener(&QuorvaneRewardListener::onUserEarnedReward);
}
}
