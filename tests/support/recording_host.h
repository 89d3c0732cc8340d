// A host that does nothing but answer from a table, and the trace that it and the engine write.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/host.h"

namespace harness {

class Trace {
public:
    struct Line {
        double seconds;
        std::string kind;
        std::string text;

        // `SECONDS KIND TEXT` and a line break.
        std::string printed() const;
    };

    double now = 0;
    std::function<void(const Line&)> on_line;

    void add(std::string_view kind, std::string_view text) {
        lines_.push_back({now, std::string(kind), std::string(text)});
        if (on_line) on_line(lines_.back());
    }
    void clear() {
        lines_.clear();
        ++clears_;
    }
    // How often it has been cleared: the lines after a clear are all new.
    int clears() const { return clears_; }
    // For a hint mutant: a line of this frame, told otherwise.
    void rewrite(std::size_t line, std::string text) { lines_.at(line).text = std::move(text); }
    const std::vector<Line>& lines() const { return lines_; }

    // Of the lines of that kind whose text contains `part`.
    std::vector<std::string> texts(std::string_view kind, std::string_view part = {}) const;
    std::vector<double> times(std::string_view kind, std::string_view part = {}) const;
    int count(std::string_view kind, std::string_view part = {}) const;

    std::string printed() const;

private:
    std::vector<Line> lines_;
    int clears_ = 0;
};

class RecordingHost : host::Java, host::Analytics, host::Log, host::Browser {
public:
    explicit RecordingHost(Trace& trace) : trace_(trace) {}

    host::Host interfaces() { return {*this, *this, *this, *this}; }

    // By method; "Show_Level_call:3" for an index.
    std::map<std::string, std::string> answers{
        {"CheckConsent", "YES"},         {"isConnectedToInternet", "true"},  {"isLoadinterstitialAd", "YES"},
        {"Show_Level_call:0", "1,2"},    {"Show_Level_call:2", "true,true"}, {"Show_Level_call:3", "100000"},
        {"Show_Level_call:4", "100000"},
    };

private:
    void call(const host::JavaCall& call) override;
    std::string ask_text(const host::JavaCall& call) override;
    bool ask_flag(const host::JavaCall& call) override;
    void initialise() override {}
    void set_screen(const std::string& name, const std::string& /*screen_class*/) override {
        trace_.add("screen", name);
    }
    void log_event(const std::string& name) override { trace_.add("event", name); }
    void write(const std::string& /*tag*/, const std::string& text) override { trace_.add("log", text); }
    void open_url(const std::string& address) override { trace_.add("url", address); }

    Trace& trace_;
};

}  // namespace harness
