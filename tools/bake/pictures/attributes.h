// An element's attributes with their values filled in, from which the bake takes those that it handles itself.
#pragma once

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "bake/sources/values.h"

namespace bake {

class Attributes {
public:
    // A style attribute is spread into single ones. The id and the data- attributes are left out.
    Attributes(pugi::xml_node node, const Values& values);

    std::optional<std::string> take(std::string_view name);
    std::string get(std::string_view name, std::string_view fallback = {}) const;
    void set(const std::string& name, std::string value) { values_[name] = std::move(value); }
    bool has(std::string_view name) const { return values_.contains(name); }

    // As they stand in a tag, each after a blank.
    std::string xml() const;

private:
    Values values_;
};

std::string escape_xml(std::string_view text);

}  // namespace bake
