/*
 * Keeps booleans and integers in a map and mirrors them to a JSON file. Opening replaces the map
 * with what the file holds, and reading a value never touches the disk. Each setter changes the
 * map, notes it in the journal and rewrites the whole file, by way of a draft that is renamed over
 * the old one.
 */
#include "engine/storage/settings.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/journal.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Integers must fit an int, because open() reads them as one. A fraction or a string fails, and so
// does 3000000000 where int has 32 bits.
bool storable(const nlohmann::json& value) {
    return value.is_boolean() || (value.is_number_integer() && value >= INT_MIN && value <= INT_MAX);
}

// Onto the disk itself, so that a power cut after the rename cannot leave an empty file.
std::error_code write_through(const std::string& path, const std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return {errno, std::generic_category()};
    // The order matters: fflush hands the text to the system, and only then can fsync force it
    // onto the disk.
    const bool written = std::fputs(text.c_str(), file) >= 0 && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    const bool closed = std::fclose(file) == 0;
    return {written && closed ? 0 : errno, std::generic_category()};
}

}  // namespace

void Settings::open(const std::string& path) {
    path_ = path;
    values_.clear();
    std::error_code error;
    if (path.empty() || !fs::is_regular_file(path, error)) return;

    // Parsing without exceptions gives a discarded value for bad text, and that is not an object.
    const auto stored = nlohmann::json::parse(std::ifstream(path), nullptr, false);
    // One unsuitable value condemns the whole file.
    if (!stored.is_object() || !std::all_of(stored.begin(), stored.end(), storable)) {
        const std::string aside = path + ".damaged";
        // Moved away so that the next save does not write over it.
        fs::rename(path, aside, error);
        return note(Entry::Problem, fmt::format("{}: damaged settings, {}", path,
                                                error ? "which cannot be kept aside" : "kept aside as " + aside));
    }
    for (const auto& [key, value] : stored.items()) {
        if (value.is_boolean()) {
            values_[key] = value.get<bool>();
        } else {
            values_[key] = value.get<int>();
        }
    }
}

// Any stored number other than 0 reads as true.
bool Settings::flag(const std::string& key) const {
    return number(key) != 0;
}

int Settings::number(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? 0 : std::visit([](auto value) -> int { return value; }, found->second);
}

void Settings::set_flag(const std::string& key, bool value) {
    values_[key] = value;
    note(Entry::Store, fmt::format("{} {}", key, value));
    save();
}

void Settings::set_number(const std::string& key, int value) {
    values_[key] = value;
    note(Entry::Store, fmt::format("{} {}", key, value));
    save();
}

void Settings::save() {
    if (path_.empty()) return;
    nlohmann::json stored;
    // Visiting keeps the type, so true is written as true and not as 1.
    for (const auto& entry : values_) std::visit([&](auto value) { stored[entry.first] = value; }, entry.second);

    const std::string draft = path_ + ".new";
    std::error_code error;
    // This error is overwritten on purpose: if the folder is missing, opening the draft fails and
    // reports it.
    fs::create_directories(fs::path(path_).parent_path(), error);
    error = write_through(draft, stored.dump(2) + '\n');
    if (!error) fs::rename(draft, path_, error);

    // Noted once for a run of failures; a save that succeeds arms it again.
    if (error && !complained_)
        note(Entry::Problem, fmt::format("{}: cannot save settings: {}", path_, error.message()));
    complained_ = static_cast<bool>(error);
}

}  // namespace engine
