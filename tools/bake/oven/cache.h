// Baked files kept by their job's digest, to be shared between build folders. An entry is one file that appears
// whole, so any number of bakes may use a cache at once.
#pragma once

#include <optional>

#include "bake/oven/job.h"
#include "bake/support/files.h"

namespace bake {

class Cache {
public:
    // With an empty path it keeps nothing.
    explicit Cache(fs::path folder) : folder_(std::move(folder)) {}

    std::optional<Files> fetch(const Job& job) const;
    void keep(const Job& job, const Files& files) const;

private:
    fs::path entry(const Job& job) const { return folder_ / job.digest.substr(0, 2) / job.digest.substr(2); }

    fs::path folder_;
};

}  // namespace bake
