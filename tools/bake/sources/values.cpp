/*
 * Turns name=value texts into sets of values. Parsing gives an ordered list of pairs, {name} is
 * filled in from values already known, and the ties recorded by define() then add further pairs.
 * The ties must be defined before a set is built, since building only looks them up. Ranges are
 * counted out only on the way through each(); elsewhere "1..5" stays plain text.
 */
#include "bake/sources/values.h"

#include <cmath>

#include "bake/support/text.h"

namespace bake {
namespace {

constexpr int Longest_Range = 1000;

// A value may speak of the outer values, and of new ones before it in its own list.
Assignments resolve(std::string_view text, Values known) {
    Assignments assignments = parse_assignments(text);
    for (auto& [name, value] : assignments) {
        // The list is a private copy of the outer values that grows as it goes, so order matters:
        // "a=1 b={a}2" gives b=12. An outer value of the same name stays in place for these
        // lookups, as emplace does not overwrite.
        value = substitute(value, known);
        known.emplace(name, value);
    }
    return assignments;
}

std::vector<Assignments> combinations(const Assignments& assignments) {
    // Starting from one empty list means that no assignments give one empty combination, not none.
    // The last name varies fastest: "a=1..2 b=1..2" yields 1 1, 1 2, 2 1, 2 2.
    std::vector<Assignments> all(1);
    for (const auto& [name, value] : assignments) {
        std::vector<Assignments> longer;
        for (const Assignments& start : all) {
            for (const std::string& member : members_of_range(value)) {
                longer.emplace_back(start).push_back({name, member});
            }
        }
        all = std::move(longer);
    }
    return all;
}

}  // namespace

Assignments parse_assignments(std::string_view text) {
    Assignments assignments;
    for (const std::string& word : words(text)) {
        const size_t equals = word.find('=');
        if (equals != std::string::npos && equals > 0) {
            assignments.push_back({word.substr(0, equals), word.substr(equals + 1)});
        } else if (assignments.empty() || equals == 0) {
            fail("expected name=value, not \"{}\"", word);
        } else {
            // Joining with one space collapses longer runs of blanks: "a=x   y b=z" gives a the
            // value "x y". Only the first = of a word separates, so "a=b=c" sets a to "b=c".
            assignments.back().value += ' ' + word;
        }
    }
    return assignments;
}

std::vector<std::string> members_of_range(const std::string& text) {
    const size_t dots = text.find("..");
    if (dots == std::string::npos) return {text};
    const auto first = try_number(text.substr(0, dots));
    const auto last = try_number(text.substr(dots + 2));
    // Text that merely contains two dots, such as "a..b", is an ordinary value and not an error.
    if (!first || !last) return {text};
    const double steps = std::abs(*last - *first);
    // The distance must be whole so that the count lands on the last member: "1.5..3.5" gives
    // three members, while "1..2.5" fails.
    if (steps > Longest_Range || steps != std::floor(steps)) fail("cannot count through {}", text);

    // A leading zero makes the width of the first number the least width of all: "08..10" has
    // width 2 and gives 08, 09, 10. Otherwise the width is 1, which pads nothing.
    const size_t digits = text.starts_with('0') ? dots : 1;
    const int direction = *first < *last ? 1 : -1;
    std::vector<std::string> members;
    for (int step = 0; step <= steps; ++step) {
        members.push_back(fmt::format("{:0{}g}", *first + step * direction, digits));
    }
    return members;
}

std::string substitute(std::string_view text, const Values& values) {
    std::string result;
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) fail("a {{ is not closed in \"{}\"", text);
        const std::string_view name = text.substr(open + 1, close - open - 1);
        const auto value = values.find(name);
        if (value == values.end()) fail("{{{}}} is not set", name);
        result.append(text.substr(0, open)).append(value->second);
        // Dropping what has been handled lets the next search start at the front again. Inserted
        // values go straight to the result, so braces inside them are not expanded.
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

void Variants::define(std::string_view line) {
    const auto [head, tail] = cut(line, ':');
    const auto [name, value] = cut(head, '=');
    Values& tied = tied_[name + '=' + value];
    for (const Assignment& assignment : parse_assignments(tail)) {
        // Several lines may add to the same head, and repeating a pair is harmless. emplace
        // returns the value that was there first, so a different second value is noticed.
        const std::string& known = tied.emplace(assignment.name, assignment.value).first->second;
        if (known != assignment.value) fail("{} already sets {} to {}", head, assignment.name, known);
    }
}

Values Variants::with(const Values& outer, std::string_view assignments) const {
    return with(outer, resolve(assignments, outer));
}

Values Variants::with_defaults(const Values& outer, std::string_view assignments) const {
    Values values = outer;
    for (const auto& [name, text] : parse_assignments(assignments)) {
        // The test is against the outer values, not the growing set, so a default written out
        // replaces one tied to an earlier default. If x=1 ties y=3, "x=1 y=2" ends with y=2.
        if (outer.contains(name)) continue;
        const Assignment assignment{name, substitute(text, values)};
        values[name] = assignment.value;
        add_tied_values(values, assignment);
    }
    return values;
}

std::vector<Values> Variants::each(const Values& outer, std::string_view variants) const {
    std::vector<Values> all;
    // Outer values are filled in before the split, so one of them may itself supply a range or
    // several variants.
    for (const std::string& variant : split(substitute(variants, outer), '|')) {
        if (variant.empty()) fail("an empty variant in \"{}\"", variants);
        for (const Assignments& assignments : combinations(parse_assignments(variant))) {
            all.push_back(with(outer, assignments));
        }
    }
    return all;
}

// What is said outright wins over what is tied to it, and both win over the outer values.
Values Variants::with(const Values& outer, const Assignments& assignments) const {
    Values values;
    // All outright values go in before any ties are followed; in a single loop, a tie of the first
    // assignment could take a name that the second one sets. The later steps only fill names that
    // are still free.
    for (const auto& [name, value] : assignments) values[name] = value;
    for (const Assignment& assignment : assignments) add_tied_values(values, assignment);
    values.insert(outer.begin(), outer.end());
    return values;
}

void Variants::add_tied_values(Values& values, const Assignment& cause) const {
    const auto tied = tied_.find(cause.name + '=' + cause.value);
    if (tied == tied_.end()) return;
    for (const auto& [name, value] : tied->second) {
        // Ties are followed only from a name that was just added. This keeps the values already
        // set, and it ends circles: if a=1 ties b=2 and b=2 ties a=1, the second step finds a
        // present and stops.
        if (values.emplace(name, value).second) add_tied_values(values, {name, value});
    }
}

}  // namespace bake
