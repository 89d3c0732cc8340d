// The checks that the hint tests make, each by a name, so that the mutants can measure what each one alone kills:
// `TARNAVELLE_HINT_CHECKS_OFF` names those to leave out, separated by commas. Every check is on by default.
#pragma once

#include <string_view>

namespace harness {

bool hint_check(std::string_view name);

}  // namespace harness
