/*
 * Reads and replaces whole files, lists folders and checks asset names, raising failures through
 * fail() without a place. Writing goes through a draft beside the target, which is renamed only
 * once it is complete.
 */
#include "bake/support/files.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

#include "bake/support/mistake.h"

namespace bake {

std::string read_file(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    // On Linux a directory can be opened as a stream, so the open alone does not rule one out.
    if (!stream || fs::is_directory(file)) fail("cannot read {}", file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void write_file(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // The draft shares the target's folder because a rename cannot cross file systems. The process
    // id and random number keep simultaneous writers off each other's drafts.
    const fs::path draft = fmt::format("{}.{}-{}.part", file.string(), getpid(), std::random_device()());
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    // Closing flushes the last bytes, so a full disk may show only now; the stream must be tested
    // after this.
    stream.close();
    std::error_code error;
    if (stream) fs::rename(draft, file, error);
    if (!stream || error) {
        fs::remove(draft, error);
        fail("cannot write {}", file.string());
    }
}

std::vector<fs::path> entries(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (!entry.path().filename().string().starts_with('.')) found.push_back(entry.path());
    }
    std::ranges::sort(found);
    return found;
}

std::string asset_name(const fs::path& name) {
    const fs::path plain = name.lexically_normal();
    // The check works on the normalised text, without touching the disk: "a/../b.png" passes as
    // "b.png", while "a/../../b.png" becomes "../b.png" and fails.
    if (plain.is_absolute() || !plain.has_filename() || plain == "." || *plain.begin() == "..") {
        fail("\"{}\" is not a file inside the asset folder", name.string());
    }
    return plain.string();
}

}  // namespace bake
