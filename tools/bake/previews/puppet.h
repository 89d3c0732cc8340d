// A baked skeleton, posed and drawn with cairo. It reads the same files as the game, so it shows what the game will.
#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bake/pictures/image.h"

namespace bake {

// An image, and the matrix from its pixels to the skeleton's plane with y down.
struct Placement {
    const Image* image;
    cairo_matrix_t matrix;
};
using Pose = std::vector<Placement>;  // back to front

class Puppet {
public:
    explicit Puppet(const std::filesystem::path& json_file);

    // `slots` is a name that may hold * and ?. To show, it may end in =ATTACHMENT.
    void hide(const std::string& slots);
    void show(const std::string& slots);

    const nlohmann::json& animations() const { return skeleton_.at("animations"); }
    Pose pose(const nlohmann::json& timelines, double time) const;

private:
    std::vector<nlohmann::json*> slots_like(const std::string& pattern);

    nlohmann::json skeleton_;
    std::map<std::string, Image> regions_;
};

}  // namespace bake
