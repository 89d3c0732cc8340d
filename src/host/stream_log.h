// The platform log of a machine that has none: standard error.
#pragma once

#include <cstdio>

#include "host/host.h"

namespace host {

class StreamLog : public Log {
public:
    void write(const std::string& tag, const std::string& text) override {
        std::fprintf(stderr, "%s: %s\n", tag.c_str(), text.c_str());
    }
};

}  // namespace host
