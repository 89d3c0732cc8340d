// The host of the phone app: static methods of its Java classes. docs/hosting.md lists them.
#pragma once

#include <jni.h>

#include <array>

#include "host/stream_log.h"

namespace host {

// It lasts as long as the library. A missing class or method, a null answer or an exception is an empty answer.
class JniHost : Java, Analytics, Log, Browser {
public:
    // By JavaClass.
    using ClassPaths = std::array<const char*, 3>;

    // On the thread that loads the library: only there does Java look for classes among the app's own.
    JniHost(JavaVM& machine, const ClassPaths& paths);

    Host interfaces() { return {*this, *this, *this, *this}; }

private:
    class Invocation;

    void call(const JavaCall& call) override;
    std::string ask_text(const JavaCall& call) override;
    bool ask_flag(const JavaCall& call) override;
    void initialise() override;
    void set_screen(const std::string& name, const std::string& screen_class) override;
    void log_event(const std::string& name) override;
    void open_url(const std::string& address) override;
    // To the phone's log, or where there is none or Java does not know the thread, to standard error.
    void write(const std::string& tag, const std::string& text) override;

    // Null on a thread that Java does not know.
    JNIEnv* environment() const;
    void find_platform_log(JNIEnv& java);
    bool write_to_platform(const std::string& tag, const std::string& text) const;

    JavaVM& machine_;
    std::array<jclass, 3> classes_{};
    // android.util.Log and its println, where Java has them.
    jclass platform_log_ = nullptr;
    jmethodID println_ = nullptr;
    StreamLog stream_log_;
};

// Null is the empty string.
std::string text_of(JNIEnv& java, jstring text);

}  // namespace host
