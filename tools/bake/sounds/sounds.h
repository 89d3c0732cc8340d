// Bakes the recipes of a sounds.txt into MP3 files.
#pragma once

#include "bake/oven/job.h"
#include "bake/sources/art.h"

namespace bake {

Jobs plan_sounds(const Art& art, const fs::path& source, Mistakes& mistakes);

}  // namespace bake
