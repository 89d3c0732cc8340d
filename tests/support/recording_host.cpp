/*
 * Writes the calls that the host receives into the trace and answers questions from the `answers`
 * table; the trace is then searched by kind and text. A flag is asked as text first, so it leaves
 * one line like the others.
 */
#include "support/recording_host.h"

#include <fmt/core.h>

namespace harness {
namespace {

bool matches(const Trace::Line& line, std::string_view kind, std::string_view part) {
    // The kind must be equal, but `part` may stand anywhere in the text, and an empty `part` fits
    // every line of the kind.
    return line.kind == kind && line.text.find(part) != std::string::npos;
}

// With the argument 3, `Show_Level_call` becomes `Show_Level_call 3` for the trace and
// `Show_Level_call:3` as a key of `answers`.
std::string spelled(const host::JavaCall& call, char separator) {
    std::string text = call.method;
    for (const auto& argument : call.arguments) {
        std::visit([&](const auto& value) { text += fmt::format("{}{}", separator, value); }, argument);
    }
    return text;
}

}  // namespace

std::vector<std::string> Trace::texts(std::string_view kind, std::string_view part) const {
    std::vector<std::string> found;
    for (const Line& line : lines_) {
        if (matches(line, kind, part)) found.push_back(line.text);
    }
    return found;
}

std::vector<double> Trace::times(std::string_view kind, std::string_view part) const {
    std::vector<double> found;
    for (const Line& line : lines_) {
        if (matches(line, kind, part)) found.push_back(line.seconds);
    }
    return found;
}

int Trace::count(std::string_view kind, std::string_view part) const {
    return static_cast<int>(times(kind, part).size());
}

std::string Trace::Line::printed() const {
    return fmt::format("{:.3f} {}{}{}\n", seconds, kind, text.empty() ? "" : " ", text);
}

std::string Trace::printed() const {
    std::string text;
    for (const Line& line : lines_) text += line.printed();
    return text;
}

void RecordingHost::call(const host::JavaCall& call) {
    trace_.add("host", spelled(call, ' '));
}

std::string RecordingHost::ask_text(const host::JavaCall& call) {
    trace_.add("host", spelled(call, ' '));
    // A call that has no entry gets a new, empty one, which `ask_flag` reads as false.
    return answers[spelled(call, ':')];
}

bool RecordingHost::ask_flag(const host::JavaCall& call) {
    const std::string answer = ask_text(call);
    return answer == "true" || answer == "YES" || answer == "1";
}

}  // namespace harness
