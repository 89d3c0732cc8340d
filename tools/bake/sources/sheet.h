// A parsed SVG sheet, whose elements can be found by id and traced to their line.
#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "bake/support/mistake.h"

namespace bake {

class Sheet {
public:
    explicit Sheet(std::filesystem::path file);

    const std::filesystem::path& file() const { return file_; }
    pugi::xml_node root() const { return document_.document_element(); }
    pugi::xml_node find(const std::string& id) const;
    Place place(pugi::xml_node node) const { return place(node.offset_debug()); }

private:
    Place place(std::ptrdiff_t offset) const;
    void index(pugi::xml_node node);

    std::filesystem::path file_;
    pugi::xml_document document_;
    std::vector<std::ptrdiff_t> line_starts_{0};
    std::unordered_map<std::string, pugi::xml_node> by_id_;
};

// An element, with the sheet in which its references are looked up.
struct Element {
    const Sheet* sheet = nullptr;
    pugi::xml_node node;

    Place place() const { return sheet->place(node); }
};

}  // namespace bake
