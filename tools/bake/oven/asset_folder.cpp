/*
 * Decides what is stale by comparing each job's digest and the size and time of its files with the
 * stamps of the last bake. The constructor loads the stamps, store() replaces them job by job, and
 * sweep() deletes what the old stamps list and the current ones do not. forget_all_but(), sweep()
 * and save_stamps() take no lock, so they must wait until the threads are done.
 */
#include "bake/oven/asset_folder.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace bake {

AssetFolder::AssetFolder(const fs::path& folder) {
    fs::create_directories(folder);
    // The folder must exist for this. It also drops a trailing slash: "out/assets/" gives
    // "assets.stamps" beside the folder, not ".stamps" inside it.
    folder_ = fs::canonical(folder);
    stamps_file_ = folder_.string() + ".stamps";
    try {
        load_stamps();
    } catch (const std::exception&) {
        // Without readable stamps everything is baked again.
        stamps_.clear();
        // Loading may have stopped halfway. With this set empty, the sweep deletes nothing in this
        // bake.
        written_before_.clear();
    }
}

bool AssetFolder::is_fresh(const Job& job) const {
    const std::lock_guard lock(mutex_);
    const auto stamp = stamps_.find(job.file);
    return stamp != stamps_.end() && stamp->second.digest == job.digest &&
           std::ranges::all_of(stamp->second.files,
                               [this](const auto& file) { return size_and_time(file.first) == file.second; });
}

void AssetFolder::store(const Job& job, const Files& files) {
    Stamp stamp{job.digest, {}};
    for (const auto& [name, bytes] : files) {
        write_file(folder_ / asset_name(name), bytes);
        // Must follow the write, or the stamp would describe the old file and the job would be
        // stale again next time.
        stamp.files[name] = size_and_time(name);
    }
    const std::lock_guard lock(mutex_);
    stamps_[job.file] = std::move(stamp);
}

std::set<std::string> AssetFolder::files_of(const Job& job) const {
    const std::lock_guard lock(mutex_);
    std::set<std::string> names;
    if (const auto stamp = stamps_.find(job.file); stamp != stamps_.end()) {
        for (const auto& file : stamp->second.files) names.insert(file.first);
    }
    return names;
}

void AssetFolder::forget_all_but(const Jobs& jobs) {
    std::map<std::string, Stamp> kept;
    // A job that has no stamp yields an empty node, which insert ignores.
    for (const Job& job : jobs) kept.insert(stamps_.extract(job.file));
    stamps_ = std::move(kept);
}

int AssetFolder::sweep() {
    for (const auto& [job, stamp] : stamps_) {
        for (const auto& file : stamp.files) written_before_.erase(file.first);
    }
    int removed = 0;
    // A file that is already gone is not counted. The exchange leaves the set empty, so a second
    // sweep does nothing.
    for (const std::string& name : std::exchange(written_before_, {})) removed += fs::remove(folder_ / name) ? 1 : 0;
    return removed;
}

void AssetFolder::save_stamps() const {
    nlohmann::json all = nlohmann::json::object();
    for (const auto& [job, stamp] : stamps_) all[job] = {{"digest", stamp.digest}, {"files", stamp.files}};
    write_file(stamps_file_, all.dump(1));
}

void AssetFolder::load_stamps() {
    const nlohmann::json all = nlohmann::json::parse(read_file(stamps_file_));
    for (const auto& entry : all.items()) {
        Stamp& stamp = stamps_[entry.key()];
        entry.value().at("digest").get_to(stamp.digest);
        entry.value().at("files").get_to(stamp.files);
        // This set decides what may be deleted, so names pass through asset_name here just as they
        // do before writing.
        for (const auto& file : stamp.files) written_before_.insert(asset_name(file.first));
    }
}

// An absent file gives a word that no size and time can equal, so its job is baked again.
std::string AssetFolder::size_and_time(const std::string& file) const {
    std::error_code missing;
    const auto size = fs::file_size(folder_ / file, missing);
    const auto time = fs::last_write_time(folder_ / file, missing);
    return missing ? "missing" : fmt::format("{} {}", size, time.time_since_epoch().count());
}

}  // namespace bake
