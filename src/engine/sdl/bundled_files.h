// The asset folder as SDL reads it, which on a phone reaches into the app's package.
#pragma once

#include "engine/back_end.h"

namespace engine::sdl {

class BundledFiles : public Files {
public:
    explicit BundledFiles(const std::string& folder) : prefix_(folder.empty() ? "" : folder + '/') {}
    std::optional<std::string> read(const std::string& path, std::size_t at_most) const override;

private:
    std::string prefix_;
};

}  // namespace engine::sdl
