// Writes a rig in the form that the game loads: y up, and each thing relative to its bone.
#pragma once

#include <functional>
#include <string>

#include "bake/skeletons/rig.h"

namespace bake {

// Tells what part of the plane an attachment's picture covers.
using AreaOf = std::function<Area(const Slot&, const Attachment&)>;

std::string rig_json(const Rig& rig, const AreaOf& area_of);

}  // namespace bake
