// The game's globals last for a process, but a test may start many games in one.
#pragma once

#include <functional>

namespace harness {

// Define one at namespace scope: it remembers the values that the globals start with, for `restore_all`.
class FreshGlobals {
public:
    template <class... Globals>
    explicit FreshGlobals(Globals&... globals) {
        (remember([&globals, first = globals] { globals = first; }), ...);
    }

    static void restore_all();

private:
    static void remember(std::function<void()> restore);
};

}  // namespace harness
