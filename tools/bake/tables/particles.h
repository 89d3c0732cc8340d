// Plans the particle files of a particles.txt: each is a preset with changes, written as a property list.
#pragma once

#include "bake/oven/job.h"
#include "bake/sources/art.h"

namespace bake {

Jobs plan_particles(const Art& art, const fs::path& source, Mistakes& mistakes);

}  // namespace bake
