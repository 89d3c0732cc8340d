// The values that stand in for {name} in a source, and the named sets of them in variants.txt.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Values = std::map<std::string, std::string, std::less<>>;

struct Assignment {
    std::string name;
    std::string value;
};
using Assignments = std::vector<Assignment>;

// Reads "a=x b=y". A word without = continues the value before it.
Assignments parse_assignments(std::string_view text);

// The members of "1..5" (or "5..1", "01..12"); any other text is its own only member.
std::vector<std::string> members_of_range(const std::string& text);

// Replaces every {name}, and fails on one that is not set.
std::string substitute(std::string_view text, const Values& values);

// Sets values, together with those that variants.txt ties to them.
class Variants {
public:
    // Takes a line such as "kitty=2: fur=grey patch=white".
    void define(std::string_view line);

    Values with(const Values& outer, std::string_view assignments) const;
    Values with_defaults(const Values& outer, std::string_view assignments) const;

    // One set of values for each variant in "n=1..5" or "a=x b=y | a=z b=w".
    std::vector<Values> each(const Values& outer, std::string_view variants) const;

private:
    Values with(const Values& outer, const Assignments& assignments) const;
    void add_tied_values(Values& values, const Assignment& cause) const;

    std::map<std::string, Values> tied_;  // by "name=value"
};

}  // namespace bake
