// The pose sheet: frames of a baked skeleton's animations side by side.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/pictures/image.h"

namespace bake {

struct PoseChoice {
    std::string animation{};  // all of them when empty; "rest" for one large picture of the rest pose
    std::vector<std::string> hide{};
    std::vector<std::string> show{};  // wins over `hide`
};

Image pose_sheet(const std::filesystem::path& json_file, const PoseChoice& choice);

}  // namespace bake
