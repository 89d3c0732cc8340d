// Plans the pictures of a sheet: one job for each variant of each symbol that names a file.
#pragma once

#include "bake/oven/job.h"
#include "bake/sources/art.h"

namespace bake {

Jobs plan_pictures(const Art& art, const fs::path& source, Mistakes& mistakes);

}  // namespace bake
