// A replay script: one command a line. docs/architecture.md lists the commands.
#pragma once

#include <iosfwd>
#include <string>

namespace harness {

enum Exit_Status { Played = 0, Stuck_Or_Failed = 1, Unreadable = 2 };

// Reads the whole script before it plays any of it.
Exit_Status run_script(std::istream& script, const std::string& assets, std::ostream& trace, std::ostream& errors);

}  // namespace harness
