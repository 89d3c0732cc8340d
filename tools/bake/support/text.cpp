/*
 * Cuts text into trimmed parts and strict numbers for the table readers. read_lines() splits a
 * file at its newlines, which also trims each line, and then strips comments and drops what is
 * empty. Parts are returned as new strings, so they outlive the text they came from.
 */
#include "bake/support/text.h"

#include <charconv>
#include <cmath>

#include "bake/support/files.h"

namespace bake {
namespace {

std::string without_comment(const std::string& line) {
    if (line.starts_with('#')) return {};
    // The line arrives trimmed, so a lone # at its end has no blank after it. The padding lets the
    // search find it: "a #" becomes "a # " and leaves "a". In "a #b" nothing matches and the whole
    // line is kept.
    const std::string padded = line + ' ';
    return trim(padded.substr(0, padded.find(" # ")));
}

}  // namespace

std::string trim(std::string_view text) {
    const size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(Blanks) - first + 1));
}

Words words(std::string_view text, std::string_view separators) {
    Words found;
    for (size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const size_t end = text.find_first_of(separators, start);
        // For the last word end is npos; substr then stops at the end of the text, and the next
        // search from npos finds nothing, which ends the loop.
        found.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return found;
}

std::string join(std::span<const std::string> parts) {
    return fmt::format("{}", fmt::join(parts, " "));
}

Words split(std::string_view text, char separator) {
    Words parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(trim(text.substr(start, end - start)));
        // The part is stored before this test, so even an empty text gives one empty part and
        // callers may read the first part unchecked.
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::pair<std::string, std::string> cut(std::string_view text, char separator) {
    const size_t middle = text.find(separator);
    if (middle == std::string_view::npos) fail("expected '{}' in \"{}\"", separator, text);
    return {trim(text.substr(0, middle)), trim(text.substr(middle + 1))};
}

std::optional<double> try_number(std::string_view text) {
    // from_chars does not accept a leading plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "5px" and "5 " are refused. from_chars also reads "inf"
    // and "nan", which the last test rejects.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

double number(std::string_view text) {
    if (const auto value = try_number(text)) return *value;
    fail("\"{}\" is not a number", text);
}

double positive_number(std::string_view text) {
    const double value = number(text);
    if (value <= 0) fail("{} must be more than 0", text);
    return value;
}

std::vector<Line> read_lines(const std::filesystem::path& file) {
    std::vector<Line> lines;
    int line_number = 0;
    for (const std::string& line : split(read_file(file), '\n')) {
        // Counted before empty lines and comments are dropped, so that places match the lines of
        // the file.
        ++line_number;
        std::string text = without_comment(line);
        if (!text.empty()) lines.push_back({{file.string(), line_number}, std::move(text)});
    }
    return lines;
}

}  // namespace bake
