/*
 * Turns an element's attributes into a map of finished values that the drawing code can take from,
 * change and write out again. Values are filled in while reading, and the style is spread last, so
 * a declaration there replaces a plain attribute: fill="red" with style="fill:blue" ends as blue.
 */
#include "bake/pictures/attributes.h"

#include "bake/support/text.h"

namespace bake {

Attributes::Attributes(pugi::xml_node node, const Values& values) {
    for (const pugi::xml_attribute attribute : node.attributes()) {
        std::string_view name = attribute.name();
        if (name == "id" || name.starts_with("data-") || name.starts_with("xmlns")) continue;
        if (name == "xlink:href") name = "href";
        // Both spellings of href land on one name, so an element with the two of them fails here.
        if (!values_.emplace(name, substitute(attribute.value(), values)).second) fail("{} is given twice", name);
    }
    for (const std::string& declaration : split(take("style").value_or(""), ';')) {
        if (declaration.empty()) continue;
        auto [name, value] = cut(declaration, ':');
        set(name, std::move(value));
    }
}

std::optional<std::string> Attributes::take(std::string_view name) {
    const auto found = values_.find(name);
    if (found == values_.end()) return std::nullopt;
    // Taking removes the attribute, so xml() will not write it; get() leaves it in place.
    return std::move(values_.extract(found).mapped());
}

std::string Attributes::get(std::string_view name, std::string_view fallback) const {
    const auto found = values_.find(name);
    return found == values_.end() ? std::string(fallback) : found->second;
}

std::string Attributes::xml() const {
    std::string text;
    for (const auto& [name, value] : values_) {
        text.append(" ").append(name).append("=\"").append(escape_xml(value)).append("\"");
    }
    return text;
}

// Works letter by letter in one pass, so the ampersands it adds are not escaped again. Single
// quotes can stay, as xml() puts values in double ones.
std::string escape_xml(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char letter : text) {
        switch (letter) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += letter;
        }
    }
    return escaped;
}

}  // namespace bake
