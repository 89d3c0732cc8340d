/*
 * Passes printf-style patterns to fmt, which throws a format_error if a pattern asks for more
 * arguments than it is given.
 */
#include "engine/text.h"

#include <fmt/printf.h>

namespace engine {

std::string numbered(std::string_view pattern, int number) {
    return fmt::sprintf(pattern, number);
}

std::string numbered(std::string_view pattern, int first, int second) {
    return fmt::sprintf(pattern, first, second);
}

std::string named(std::string_view pattern, std::string_view name) {
    return fmt::sprintf(pattern, name);
}

}  // namespace engine
