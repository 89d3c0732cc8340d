/*
 * Reads each font while planning, so an unreadable one is blamed on its row; the job holds its own
 * copies because it may outlive the row.
 */
#include "bake/tables/fonts.h"

#include "bake/tables/table.h"

namespace bake {

Jobs plan_fonts(const fs::path& source, Mistakes& mistakes) {
    return plan_rows(source, mistakes, [&](const Row& row) {
        const std::string font = read_file(source.parent_path() / row.recipe);
        return Job(row.file, row.place, font, [file = row.file, font] { return Files{{file, font}}; });
    });
}

}  // namespace bake
