// A line of a .rig file, taken apart into its words and its `each` and `with` clauses.
#pragma once

#include <string>
#include <vector>

#include "bake/sources/values.h"
#include "bake/support/text.h"

namespace bake {

struct Statement {
    Words words;  // with their values filled in
    Values values;
};

// One statement for each of the line's variants. Double quotes hold a name with blanks together.
std::vector<Statement> parse_statements(const std::string& line, const Variants& variants, const Values& outer);

}  // namespace bake
