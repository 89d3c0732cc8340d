/*
 * Works out by how much a transform or a view box enlarges a drawing, as a single number. A
 * transform list is split into steps whose area factors are multiplied, and the root of the
 * product is the scale. Numbers are parsed in one place for both, and malformed input fails.
 */
#include "bake/pictures/scale.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "bake/support/text.h"

namespace bake {
namespace {

constexpr std::string_view Separators = ", \t\r\n";

std::vector<double> numbers(std::string_view text) {
    std::vector<double> found;
    for (const std::string& word : words(text, Separators)) {
        // A minus sign may start the next number without a blank: "10-20".
        size_t start = 0;
        // Starts at 1 so that a leading minus stays with its number, and runs to the end of the
        // word to close the last one. A minus after "e" belongs to an exponent, so "1e-5" stays
        // whole.
        for (size_t end = 1; end <= word.size(); ++end) {
            if (end < word.size() && (word[end] != '-' || word[end - 1] == 'e')) continue;
            found.push_back(number(word.substr(start, end - start)));
            start = end;
        }
    }
    return found;
}

// The factor by which a step changes areas. The step arrives without its closing bracket, as in
// "scale(2".
double determinant(const std::string& step) {
    const auto [head, arguments] = cut(step, '(');
    const std::string name = join(words(head, Separators));
    const std::vector<double> given = numbers(arguments);
    const size_t count = given.size();
    // With one number, front and back are the same, so scale(3) gives 9 and scale(2 3) gives 6.
    if (name == "scale" && (count == 1 || count == 2)) return given.front() * given.back();
    if (name == "matrix" && count == 6) return given[0] * given[3] - given[1] * given[2];
    // Moving, turning and skewing leave areas unchanged, but the count of arguments is still
    // checked.
    if (name == "translate" && (count == 1 || count == 2)) return 1;
    if (name == "rotate" && (count == 1 || count == 3)) return 1;
    if ((name == "skewX" || name == "skewY") && count == 1) return 1;
    fail("bad transform \"{})\"", step);
}

}  // namespace

double scale_of_transform(std::string_view transform) {
    Words steps = split(transform, ')');
    // Every step must be closed, so nothing may follow the last bracket.
    if (!steps.back().empty()) fail("bad transform \"{}\"", transform);
    steps.pop_back();
    double area = 1;
    for (const std::string& step : steps) area *= determinant(step);
    // A mirroring step makes the product negative, hence the absolute value. "scale(2 8)" has area
    // 16 and so scale 4.
    return std::sqrt(std::abs(area));
}

double scale_of_view_box(std::string_view view_box, double width, double height, std::string_view aspect) {
    const std::vector<double> box = numbers(view_box);
    // Sizes of zero or less are refused before they are divided by.
    if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) fail("bad viewBox \"{}\"", view_box);
    const double across = width / box[2];
    const double down = height / box[3];
    if (aspect == "none") return std::sqrt(across * down);
    // A box of 100 x 100 shown at 200 x 50 has scales of 2 and 0.5. "slice" covers the space with
    // 2, the rest fit inside it with 0.5, and "none" above gives the mean, 1.
    return aspect.ends_with("slice") ? std::max(across, down) : std::min(across, down);
}

}  // namespace bake
