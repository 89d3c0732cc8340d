/*
 * Loads an SVG file, notes where its lines begin, parses it, then maps ids to elements. The line
 * starts must come first, because parse errors and repeated ids are both reported through place(),
 * which searches them. Either error ends construction, so find() works on an index where an id
 * means one element.
 */
#include "bake/sources/sheet.h"

#include <algorithm>

#include "bake/support/files.h"

namespace bake {

Sheet::Sheet(fs::path file) : file_(std::move(file)) {
    const std::string text = read_file(file_);
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', end + 1)) {
        line_starts_.push_back(static_cast<std::ptrdiff_t>(end) + 1);
    }
    const pugi::xml_parse_result result = document_.load_buffer(text.data(), text.size());
    if (!result) throw Mistake(place(result.offset), fmt::format("bad XML: {}", result.description()));
    index(root());
}

pugi::xml_node Sheet::find(const std::string& id) const {
    const auto found = by_id_.find(id);
    if (found == by_id_.end()) fail("unknown id #{} in {}", id, file_.filename().string());
    return found->second;
}

Place Sheet::place(std::ptrdiff_t offset) const {
    return {file_.string(), static_cast<int>(std::ranges::upper_bound(line_starts_, offset) - line_starts_.begin())};
}

void Sheet::index(pugi::xml_node node) {
    if (const pugi::xml_attribute id = node.attribute("id")) {
        const auto [first, is_new] = by_id_.emplace(id.value(), node);
        if (!is_new) {
            throw Mistake(place(node), fmt::format("#{} is also on line {}", id.value(), place(first->second).line));
        }
    }
    for (const pugi::xml_node child : node.children()) index(child);
}

}  // namespace bake
