// The host of the desktop game. It is offline, shows no advertisements, and its analytics go nowhere.
#pragma once

#include <functional>

#include "host/stream_log.h"

namespace host {

class DesktopHost : Java, Analytics, Browser {
public:
    struct Hooks {
        std::function<void()> grant_reward;  // at once, in place of a video
        std::function<bool(const std::string&)> open_url;
    };

    explicit DesktopHost(Hooks hooks) : hooks_(std::move(hooks)) {}

    Host interfaces() { return {*this, *this, log_, *this}; }

private:
    void call(const JavaCall& call) override;
    std::string ask_text(const JavaCall& call) override;
    bool ask_flag(const JavaCall& /*call*/) override { return false; }
    void initialise() override {}
    void set_screen(const std::string& /*name*/, const std::string& /*screen_class*/) override {}
    void log_event(const std::string& /*name*/) override {}
    void open_url(const std::string& address) override;

    Hooks hooks_;
    StreamLog log_;
};

}  // namespace host
