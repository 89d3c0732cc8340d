/*
 * Splits a line into words, sorts them into a head and its two clauses, and yields one statement
 * for each variant that the `each` clause gives. Words of the head are filled in last, once the
 * `with` clause has had its say on the values.
 */
#include "bake/skeletons/statement.h"

namespace bake {
namespace {

Words quoted_words(const std::string& line) {
    // Blanks open a new empty word, so runs of them leave empties to erase below; a quoted ""
    // vanishes with them.
    Words found(1);
    bool quoted = false;
    for (const char letter : line) {
        if (letter == '"') {
            quoted = !quoted;
        } else if (quoted || Blanks.find(letter) == std::string_view::npos) {
            found.back() += letter;
        } else {
            found.emplace_back();
        }
    }
    if (quoted) fail("a quote is not closed");
    std::erase(found, "");
    return found;
}

}  // namespace

std::vector<Statement> parse_statements(const std::string& line, const Variants& variants, const Values& outer) {
    Words head;
    Words each;
    Words with;
    Words* clause = &head;
    for (const std::string& word : quoted_words(line)) {
        // The two keywords switch where later words go, but `hidden` and `linear` join the head
        // wherever they stand.
        if (word == "each" || word == "with") {
            clause = word == "each" ? &each : &with;
        } else {
            (word == "hidden" || word == "linear" ? head : *clause).push_back(word);
        }
    }
    if (head.size() < 2) fail("cannot understand \"{}\"", line);

    std::vector<Statement> statements;
    for (const Values& variant : each.empty() ? std::vector{outer} : variants.each(outer, join(each))) {
        Statement& statement = statements.emplace_back(Statement{{}, variants.with(variant, join(with))});
        for (const std::string& word : head) statement.words.push_back(substitute(word, statement.values));
    }
    return statements;
}

}  // namespace bake
