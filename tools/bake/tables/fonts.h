// Plans the fonts of fonts.txt: each is a copy of an installed one.
#pragma once

#include "bake/oven/job.h"
#include "bake/support/files.h"

namespace bake {

Jobs plan_fonts(const fs::path& source, Mistakes& mistakes);

}  // namespace bake
