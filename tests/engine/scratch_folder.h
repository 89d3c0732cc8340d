// A temporary folder that goes with the test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace engine {

// Owns its folder from construction to destruction; a copy would delete it a second time, so there
// are none.
class ScratchFolder {
public:
    ScratchFolder() : path_(std::filesystem::temp_directory_path() / "tarnavelle-XXXXXX") {
        // Replaces the X's in place, so that path_ then holds the real name.
        if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path_); }

    std::string operator/(const std::string& name) const { return path_ + '/' + name; }

private:
    std::string path_;
};

}  // namespace engine
