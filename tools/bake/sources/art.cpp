/*
 * Collects the sources of the chosen folders and the variants of all folders, then serves
 * references between sheets. The sources are gathered first, because they decide whose mistakes in
 * variants are reported. Sheets are parsed on first use and kept as long as the art itself.
 */
#include "bake/sources/art.h"

#include <algorithm>

#include "bake/support/text.h"

namespace bake {

Art::Art(const fs::path& root, const std::vector<std::string>& folders, Mistakes& mistakes)
    : root_(root.lexically_normal()), palette_(root_ / "palette.txt") {
    std::vector<fs::path> chosen;
    for (const std::string& folder : folders) {
        if (!fs::is_directory(root_ / folder)) fail("there is no folder \"{}\"", folder);
        // Canonical paths let a folder match however its name was spelt or linked.
        chosen.push_back(fs::canonical(root_ / folder));
    }
    for (const fs::path& folder : entries(root_)) {
        if (!fs::is_directory(folder)) continue;
        if (!chosen.empty() && std::ranges::count(chosen, fs::canonical(folder)) == 0) continue;
        std::ranges::copy(entries(folder), std::back_inserter(sources_));
    }

    Mistakes unreported;
    for (const fs::path& file : files_named("variants.txt")) {
        // Variants from folders left out are still defined; only their mistakes are dropped.
        Mistakes& found = std::ranges::count(sources_, file) > 0 ? mistakes : unreported;
        for (const Line& line : read_lines(file)) found.attempt(line.place, [&] { variants_.define(line.text); });
    }
}

std::vector<fs::path> Art::files_named(const std::string& name) const {
    std::vector<fs::path> files;
    for (const fs::path& folder : entries(root_)) {
        if (fs::is_regular_file(folder / name)) files.push_back(folder / name);
    }
    return files;
}

Element Art::find(const Sheet& from, const std::string& reference) const {
    const auto [file, id] = cut(reference, '#');
    // A file is sought relative to the sheet that refers to it. The pointer in the element stays
    // good because sheets are never removed.
    const Sheet& home = file.empty() ? from : sheet(from.file().parent_path() / file);
    return {&home, home.find(id)};
}

const Sheet& Art::sheet(const fs::path& file) const {
    // Normalising gives one entry to paths such as "a/../b.svg" and "b.svg".
    const std::string name = file.lexically_normal().string();
    const std::lock_guard lock(sheets_mutex_);
    // The lock is held while parsing, so no two threads parse the same sheet. If parsing throws,
    // the entry stays null and the next call tries again.
    std::unique_ptr<Sheet>& known = sheets_[name];
    if (!known) known = std::make_unique<Sheet>(name);
    return *known;
}

}  // namespace bake
