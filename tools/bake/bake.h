// The bake as a whole: plans the jobs of an art folder and brings an asset folder up to date with them.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace bake {

struct Order {
    std::filesystem::path art;
    std::filesystem::path assets;
    std::vector<std::string> folders{};  // of the art; none means all
    std::string skeleton{};              // if set, nothing but the skeleton of this name is baked
    std::filesystem::path cache{};       // none when empty
    unsigned threads = 1;
};

struct Report {
    std::vector<std::string> assets;  // the chief file of each job, in the order of the sources
    int baked = 0;
    int from_cache = 0;
    int removed = 0;
    std::set<std::string> mistakes;  // "file:line: reason"
};

// Whatever is sound gets baked, even when other sources have mistakes.
Report run(const Order& order);

}  // namespace bake
