/*
 * Looks a check's name up in a list that is read from the environment once, at the first call.
 */
#include "support/hint_checks.h"

#include <cstdlib>
#include <string>

namespace harness {

bool hint_check(std::string_view name) {
    static const std::string off = [] {
        const char* names = std::getenv("TARNAVELLE_HINT_CHECKS_OFF");
        return names ? "," + std::string(names) + "," : std::string();
    }();
    // The commas around both make only whole names match: "quick" is not found in ",quick-grace,".
    return off.find("," + std::string(name) + ",") == std::string::npos;
}

}  // namespace harness
