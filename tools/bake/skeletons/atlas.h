// Packs a skeleton's pieces on pages, and writes the pages and the text that says where each piece is.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/oven/job.h"
#include "bake/pictures/image.h"

namespace bake {

class Atlas {
public:
    // Pieces of different groups never share a page. Within a group, equal images are stored once.
    void add(const std::string& group, const std::string& region, Image image);

    // NAME.atlas and the pages: NAME_group.png, NAME_group_2.png and so on.
    Files files(const std::string& name) const;

    struct Entry {
        Image image;
        std::vector<std::string> regions;
    };

private:
    std::map<std::string, std::vector<Entry>> groups_;
};

}  // namespace bake
