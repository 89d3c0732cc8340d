// Reading and writing whole files, and checking the names that sources give to them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

std::string read_file(const fs::path& file);

// Makes the folders on the way. Readers see the old file or the new one, never a part.
void write_file(const fs::path& file, std::string_view bytes);

// What a folder holds, by name; hidden entries are left out.
std::vector<fs::path> entries(const fs::path& folder);

// The name in its plainest form. Fails unless it is that of a file inside the asset folder.
std::string asset_name(const fs::path& name);

}  // namespace bake
