/*
 * Reads up to a given number of bytes from a file under the folder's prefix, or gives nothing if
 * that fails.
 */
#include "engine/sdl/bundled_files.h"

#include <algorithm>

#include "engine/sdl/handles.h"

namespace engine::sdl {

std::optional<std::string> BundledFiles::read(const std::string& path, std::size_t at_most) const {
    constexpr Sint64 Largest = 1 << 30;  // a folder opens too, and claims any size
    const Handle<SDL_RWops, SDL_RWclose> file(SDL_RWFromFile((prefix_ + path).c_str(), "rb"));
    const Sint64 length = file ? SDL_RWsize(file.get()) : -1;
    // A file that did not open has length -1 and ends here too, before file is used again.
    if (length < 0 || length > Largest) return std::nullopt;

    std::string bytes(std::min(static_cast<std::size_t>(length), at_most), '\0');
    if (SDL_RWread(file.get(), bytes.data(), 1, bytes.size()) != bytes.size()) return std::nullopt;
    return bytes;
}

}  // namespace engine::sdl
