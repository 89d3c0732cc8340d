// Lays labelled images out in rows on a neutral ground, for a person to judge.
#pragma once

#include <string>
#include <vector>

#include "bake/pictures/image.h"

namespace bake {

inline constexpr int Gallery_Width = 2000;
inline constexpr int Gallery_Gap = 12;

struct Exhibit {
    Image image;
    std::string title;
    std::string note;
};

Image hang_gallery(const std::vector<Exhibit>& exhibits);

}  // namespace bake
