// A replay script: one command a line. docs/architecture.md lists the commands.
#pragma once

#include <iosfwd>
#include <string>

namespace harness {

enum ExitStatus { Played = 0, StuckOrFailed = 1, Unreadable = 2 };

// Reads the whole script before it plays any of it.
ExitStatus run_script(std::istream& script, const std::string& assets, std::ostream& trace, std::ostream& errors);

}  // namespace harness
