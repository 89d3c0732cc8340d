/*
 * Reaches the app's static Java methods through JNI. A request first builds an Invocation, which
 * opens a frame for local references, turns the arguments into Java values and looks the method
 * up. The caller then makes the call that fits the answer it wants, if a method was found.
 * Analytics and the browser go the same way, as calls on the Activity class. The constructor looks
 * up the classes once and later calls only read them, while the environment is asked for anew each
 * time.
 */
#include "host/jni/jni_host.h"

namespace host {
namespace {

constexpr const char* StringType = "Ljava/lang/String;";

// android.util.Log.DEBUG
constexpr jint DebugPriority = 3;

// True if there was an exception, which is then gone.
bool caught(JNIEnv& java) {
    if (!java.ExceptionCheck()) return false;
    // Few JNI functions may be called while an exception is pending, so it must go before the next
    // call into Java.
    java.ExceptionClear();
    return true;
}

}  // namespace

// One call, ready to be made. Every local reference made during its life goes with it.
class JniHost::Invocation {
public:
    // Any failed step leaves `method` null, and the callers test only that. The signature grows
    // with the arguments: two strings and the result type "V" give
    // "(Ljava/lang/String;Ljava/lang/String;)V".
    Invocation(const JniHost& host, const JavaCall& call, const char* result_type)
        : java(host.environment()), owner(host.classes_.at(static_cast<std::size_t>(call.owner))) {
        // One reference for each string argument, and two to spare, for instance for an object
        // answer. A class that was not found has a null owner, and stops here.
        framed_ = java && owner && java->PushLocalFrame(static_cast<jint>(call.arguments.size()) + 2) == JNI_OK;
        if (!framed_) return;

        std::string signature = "(";
        for (const auto& argument : call.arguments) {
            jvalue& value = arguments.emplace_back();
            if (const int* number = std::get_if<int>(&argument)) {
                signature += 'I';
                value.i = *number;
            } else {
                signature += StringType;
                value.l = java->NewStringUTF(std::get<std::string>(argument).c_str());
                if (!value.l) return;
            }
        }
        method = java->GetStaticMethodID(owner, call.method.c_str(), (signature + ')' + result_type).c_str());
    }
    Invocation(const Invocation&) = delete;
    Invocation& operator=(const Invocation&) = delete;

    // Clears what a failed lookup or a void call has thrown, so that it does not surface in later
    // Java code. Only a frame that was really pushed may be popped.
    ~Invocation() {
        if (java) caught(*java);
        if (framed_) java->PopLocalFrame(nullptr);
    }

    JNIEnv* java;
    jclass owner;
    jmethodID method = nullptr;  // null: the call cannot be made
    std::vector<jvalue> arguments;

private:
    bool framed_ = false;
};

JniHost::JniHost(JavaVM& machine, const ClassPaths& paths) : machine_(machine) {
    JNIEnv* java = environment();
    // First, so that what follows is written there too.
    if (java) find_platform_log(*java);
    for (std::size_t i = 0; java && i < paths.size(); ++i) {
        jclass found = java->FindClass(paths.at(i));
        if (caught(*java)) {
            write("host", std::string("no Java class ") + paths.at(i));
            continue;
        }
        // A local reference dies when the library's loading returns to Java, and is good on one
        // thread only. A global one lasts, and serves calls from other threads.
        classes_.at(i) = static_cast<jclass>(java->NewGlobalRef(found));
        java->DeleteLocalRef(found);
    }
}

// A JNIEnv belongs to a single thread, so it is fetched for the current one and not kept.
JNIEnv* JniHost::environment() const {
    void* java = nullptr;
    return machine_.GetEnv(&java, JNI_VERSION_1_6) == JNI_OK ? static_cast<JNIEnv*>(java) : nullptr;
}

void JniHost::call(const JavaCall& call) {
    const Invocation it(*this, call, "V");
    if (it.method) it.java->CallStaticVoidMethodA(it.owner, it.method, it.arguments.data());
}

std::string JniHost::ask_text(const JavaCall& call) {
    const Invocation it(*this, call, StringType);
    if (!it.method) return {};
    jobject answer = it.java->CallStaticObjectMethodA(it.owner, it.method, it.arguments.data());
    // The exception comes first, because the answer means nothing after one. The text is copied
    // while the frame still holds the Java string, since `it` is destroyed only after the result
    // is made.
    return caught(*it.java) ? "" : text_of(*it.java, static_cast<jstring>(answer));
}

bool JniHost::ask_flag(const JavaCall& call) {
    const Invocation it(*this, call, "Z");
    if (!it.method) return false;
    const bool answer = it.java->CallStaticBooleanMethodA(it.owner, it.method, it.arguments.data()) != JNI_FALSE;
    return !caught(*it.java) && answer;
}

void JniHost::initialise() {
    call({JavaClass::Activity, "analyticsInitialise"});
}

void JniHost::set_screen(const std::string& name, const std::string& screen_class) {
    call({JavaClass::Activity, "analyticsScreen", {name, screen_class}});
}

void JniHost::log_event(const std::string& name) {
    call({JavaClass::Activity, "analyticsEvent", {name}});
}

void JniHost::open_url(const std::string& address) {
    call({JavaClass::Activity, "openUrl", {address}});
}

void JniHost::find_platform_log(JNIEnv& java) {
    jclass found = java.FindClass("android/util/Log");
    if (caught(java) || !found) return;  // as on a desktop JVM
    jmethodID println = java.GetStaticMethodID(found, "println", "(ILjava/lang/String;Ljava/lang/String;)I");
    // Class and method are stored together or not at all, so a test of `platform_log_` covers
    // both.
    if (!caught(java) && println) {
        platform_log_ = static_cast<jclass>(java.NewGlobalRef(found));
        println_ = println;
    }
    java.DeleteLocalRef(found);
}

void JniHost::write(const std::string& tag, const std::string& text) {
    if (!write_to_platform(tag, text)) stream_log_.write(tag, text);
}

bool JniHost::write_to_platform(const std::string& tag, const std::string& text) const {
    JNIEnv* java = platform_log_ ? environment() : nullptr;
    // An exception that is already pending is not ours to clear.
    if (!java || java->ExceptionCheck()) return false;
    if (java->PushLocalFrame(2) != JNI_OK) {
        caught(*java);
        return false;
    }
    jstring java_tag = java->NewStringUTF(tag.c_str());
    jstring java_text = java_tag ? java->NewStringUTF(text.c_str()) : nullptr;
    if (java_text) java->CallStaticIntMethod(platform_log_, println_, DebugPriority, java_tag, java_text);
    // `caught` stands first so that it runs even when a string could not be made, and clears the
    // exception from that.
    const bool written = !caught(*java) && java_text != nullptr;
    java->PopLocalFrame(nullptr);
    return written;
}

std::string text_of(JNIEnv& java, jstring text) {
    const char* bytes = text ? java.GetStringUTFChars(text, nullptr) : nullptr;
    if (!bytes) return {};
    // The bytes belong to Java until they are released, so the text is copied before that.
    std::string copy = bytes;
    java.ReleaseStringUTFChars(text, bytes);
    return copy;
}

}  // namespace host
