// Mistakes in the sources: where they are, how they are raised, and how a bake collects them.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

namespace bake {

struct Place {
    std::string file;
    int line = 0;  // 0 when the whole file is meant

    std::string text() const { return line > 0 ? fmt::format("{}:{}", file, line) : file; }
};

class Mistake : public std::runtime_error {
public:
    Mistake(const Place& place, const std::string& reason) : std::runtime_error(place.text() + ": " + reason) {}
};

// Throws a reason without a place, for code that does not know which source it serves. `at` adds the place.
template <typename... Args>
[[noreturn]] void fail(fmt::format_string<Args...> reason, Args&&... args) {
    throw std::runtime_error(fmt::format(reason, std::forward<Args>(args)...));
}

// Does the work, and blames the place for any failure that has no place yet.
template <typename Work>
decltype(auto) at(const Place& place, Work&& work) {
    try {
        return std::forward<Work>(work)();
    } catch (const Mistake&) {
        throw;
    } catch (const std::exception& failure) {
        throw Mistake(place, failure.what());
    }
}

// Gathers mistakes from any thread, so that one run reports them all.
class Mistakes {
public:
    void attempt(const Place& place, const std::function<void()>& work);
    void add(const Mistake& mistake);
    std::set<std::string> messages() const;
    bool empty() const { return messages().empty(); }

private:
    mutable std::mutex mutex_;
    std::set<std::string> messages_;
};

}  // namespace bake
