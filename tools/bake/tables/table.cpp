/*
 * Reads a table into rows and plans a job for each, recording a failed line or row as a mistake
 * and leaving it out, so the others still go ahead and the result may be shorter than the table.
 */
#include "bake/tables/table.h"

#include "bake/support/text.h"

namespace bake {

std::vector<Row> read_rows(const fs::path& table, Mistakes& mistakes) {
    std::vector<Row> rows;
    for (const Line& line : read_lines(table)) {
        mistakes.attempt(line.place, [&] {
            const auto [file, recipe] = cut(line.text, '|');
            rows.push_back({asset_name(file), recipe, line.place});
        });
    }
    return rows;
}

Jobs plan_rows(const fs::path& table, Mistakes& mistakes, const std::function<Job(const Row&)>& plan_row) {
    Jobs jobs;
    for (const Row& row : read_rows(table, mistakes))
        mistakes.attempt(row.place, [&] { jobs.push_back(plan_row(row)); });
    return jobs;
}

}  // namespace bake
