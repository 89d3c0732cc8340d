// The art folder: what all of its sources share, and its sheets, each parsed once for all threads.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "bake/sources/palette.h"
#include "bake/sources/sheet.h"
#include "bake/sources/values.h"
#include "bake/support/files.h"

namespace bake {

class Art {
public:
    // `folders` names those to bake; none means all. Mistakes in the others' variants go unreported.
    Art(const fs::path& root, const std::vector<std::string>& folders, Mistakes& mistakes);

    const fs::path& root() const { return root_; }
    const Palette& palette() const { return palette_; }
    const Variants& variants() const { return variants_; }

    // Every file in the folders to bake.
    const std::vector<fs::path>& sources() const { return sources_; }

    // The files of that name in all folders, baked or not.
    std::vector<fs::path> files_named(const std::string& name) const;

    // Follows "#id" or "../other/sheet.svg#id" from the given sheet.
    Element find(const Sheet& from, const std::string& reference) const;
    const Sheet& sheet(const fs::path& file) const;

private:
    fs::path root_;
    Palette palette_;
    Variants variants_;
    std::vector<fs::path> sources_;
    mutable std::mutex sheets_mutex_;
    mutable std::map<std::string, std::unique_ptr<Sheet>> sheets_;
};

}  // namespace bake
