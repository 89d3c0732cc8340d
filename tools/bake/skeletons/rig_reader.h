// Reads the lines below a `skeleton` line into a Rig, and checks that every name in them means something.
#pragma once

#include <span>

#include "bake/skeletons/rig.h"
#include "bake/support/text.h"

namespace bake {

Rig read_rig(const Art& art, const std::string& name, std::span<const Line> lines, const Values& values);

}  // namespace bake
