// Fills the numbers into file names and labels, so that the names can stay whole in the code.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// numbered("Dirt_%d.png", 2) is "Dirt_2.png".
std::string numbered(std::string_view pattern, int number);
std::string numbered(std::string_view pattern, int first, int second);
// named("%s_End", "Bath") is "Bath_End".
std::string named(std::string_view pattern, std::string_view name);

}  // namespace engine
