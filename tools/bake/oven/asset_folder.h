// The folder that the bake fills. A file of stamps beside it records what each job wrote there, so that unchanged
// work is skipped and nothing is ever removed that the bake did not write.
#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>

#include "bake/oven/job.h"
#include "bake/support/files.h"

namespace bake {

class AssetFolder {
public:
    explicit AssetFolder(const fs::path& folder);

    // These three may be called from any thread.
    bool is_fresh(const Job& job) const;
    void store(const Job& job, const Files& files);
    std::set<std::string> files_of(const Job& job) const;

    void forget_all_but(const Jobs& jobs);

    // Removes the files that no job writes any more, and returns their number.
    int sweep();
    void save_stamps() const;

private:
    struct Stamp {
        std::string digest;
        std::map<std::string, std::string> files;  // the size and time of each
    };

    void load_stamps();
    std::string size_and_time(const std::string& file) const;

    fs::path folder_;
    fs::path stamps_file_;
    mutable std::mutex mutex_;
    std::map<std::string, Stamp> stamps_;  // by job
    std::set<std::string> written_before_;
};

}  // namespace bake
