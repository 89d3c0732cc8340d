// Taking text apart: words, numbers, and the lines of a table.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bake/support/mistake.h"

namespace bake {

using Words = std::vector<std::string>;

inline constexpr std::string_view Blanks = " \t\r\n";

std::string trim(std::string_view text);
Words words(std::string_view text, std::string_view separators = Blanks);
std::string join(std::span<const std::string> parts);

// The trimmed parts between separators, empty ones included.
Words split(std::string_view text, char separator);

// The trimmed text before and after the first separator, which must be there.
std::pair<std::string, std::string> cut(std::string_view text, char separator);

std::optional<double> try_number(std::string_view text);
double number(std::string_view text);
double positive_number(std::string_view text);

struct Line {
    Place place;
    std::string text;
};

// The lines that say something. A comment starts at a # that opens the line or stands alone, so #piece and #rrggbb
// are not comments.
std::vector<Line> read_lines(const std::filesystem::path& file);

}  // namespace bake
