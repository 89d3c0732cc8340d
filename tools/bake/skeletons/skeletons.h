// Plans the skeletons of a .rig file: one job for each, which writes its JSON, its atlas and the pages.
#pragma once

#include "bake/oven/job.h"
#include "bake/sources/art.h"

namespace bake {

// Unless `only` is empty, it is the name of the one skeleton to plan, with or without its folder.
Jobs plan_skeletons(const Art& art, const fs::path& source, const std::string& only, Mistakes& mistakes);

}  // namespace bake
