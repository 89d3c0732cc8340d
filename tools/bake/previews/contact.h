// The contact sheet: baked pictures side by side, each with its name and size.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/pictures/image.h"

namespace bake {

// Shows those of the files that are pictures and have `only` in their name.
Image contact_sheet(const std::filesystem::path& assets, const std::vector<std::string>& files,
                    const std::string& only);

}  // namespace bake
