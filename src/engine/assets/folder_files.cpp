/*
 * Reads a file below folder_ from its start, up to a given number of bytes, and gives nothing if
 * it cannot be measured or read.
 */
#include "engine/assets/folder_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace engine {

std::optional<std::string> FolderFiles::read(const std::string& path, std::size_t at_most) const {
    const std::string full = folder_ + '/' + path;
    std::error_code error;
    const std::size_t length = std::filesystem::file_size(full, error);
    if (error) return std::nullopt;

    // Cut to the file's length, because a read that comes up short counts as failed. With at_most
    // 0 it only tests that the file opens.
    std::string bytes(std::min(length, at_most), '\0');
    std::ifstream file(full, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
    return bytes;
}

}  // namespace engine
