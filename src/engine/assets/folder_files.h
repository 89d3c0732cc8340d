// An asset folder on an ordinary file system.
#pragma once

#include "engine/back_end.h"

namespace engine {

class FolderFiles : public Files {
public:
    explicit FolderFiles(std::string folder) : folder_(std::move(folder)) {}
    std::optional<std::string> read(const std::string& path, std::size_t at_most) const override;

private:
    std::string folder_;
};

}  // namespace engine
