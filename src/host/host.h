// The outside world, as four small interfaces. `jni/` reaches a phone app's Java side; `desktop/` stands in for it.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace host {

// Their class paths are settings of the build.
enum class JavaClass { Activity, Connectivity, Advertising };

// A static Java method and its arguments. Its signature follows from these and from the answer asked for.
struct JavaCall {
    JavaClass owner;
    std::string method;
    std::vector<std::variant<int, std::string>> arguments{};
};

// A call that fails in any way does nothing, and answers with the empty string or false.
class Java {
public:
    virtual ~Java() = default;
    virtual void call(const JavaCall& call) = 0;
    virtual std::string ask_text(const JavaCall& call) = 0;
    virtual bool ask_flag(const JavaCall& call) = 0;
};

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void initialise() = 0;
    virtual void set_screen(const std::string& name, const std::string& screen_class) = 0;
    virtual void log_event(const std::string& name) = 0;
};

class Log {
public:
    virtual ~Log() = default;
    virtual void write(const std::string& tag, const std::string& text) = 0;
};

class Browser {
public:
    virtual ~Browser() = default;
    virtual void open_url(const std::string& address) = 0;
};

struct Host {
    Java& java;
    Analytics& analytics;
    Log& log;
    Browser& browser;
};

}  // namespace host
