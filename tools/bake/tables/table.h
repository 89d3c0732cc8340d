// The tables of particles and fonts: a line for each file, as "FILE | how it is made".
#pragma once

#include <functional>
#include <string>

#include "bake/oven/job.h"
#include "bake/support/files.h"

namespace bake {

struct Row {
    std::string file;
    std::string recipe;  // all that follows the first |
    Place place;
};

std::vector<Row> read_rows(const fs::path& table, Mistakes& mistakes);

Jobs plan_rows(const fs::path& table, Mistakes& mistakes, const std::function<Job(const Row&)>& plan_row);

}  // namespace bake
