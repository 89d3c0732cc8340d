// A job is one thing to bake. Planning reads the sources and lists the jobs; only those that changed are then made.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bake/support/mistake.h"

namespace bake {

// Contents, by path in the asset folder.
using Files = std::map<std::string, std::string>;

struct Job {
    // `ingredients` is everything that the files depend on.
    Job(std::string main_file, Place source, std::string_view ingredients, std::function<Files()> maker);

    std::string file;  // the one that it writes, or the chief one of several
    Place place;
    std::string digest;  // of its name, its ingredients and the bake's own code
    std::function<Files()> make;
    std::vector<std::string> needs;  // the other assets that its files name
};

using Jobs = std::vector<Job>;

}  // namespace bake
