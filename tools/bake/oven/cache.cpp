#include "bake/oven/cache.h"

#include <nlohmann/json.hpp>

namespace bake {

std::optional<Files> Cache::fetch(const Job& job) const {
    if (folder_.empty() || !fs::exists(entry(job))) return std::nullopt;
    try {
        // MessagePack's strings may hold any bytes.
        Files files = nlohmann::json::from_msgpack(read_file(entry(job))).get<Files>();
        if (files.contains(job.file)) return files;
        return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;  // a damaged entry is baked again and replaced
    }
}

void Cache::keep(const Job& job, const Files& files) const {
    if (folder_.empty()) return;
    std::string bytes;
    nlohmann::json::to_msgpack(nlohmann::json(files), bytes);
    write_file(entry(job), bytes);
}

}  // namespace bake
