// soak: the long hunt for dead ends. Plays levels for many seeds with a toddler taking over at random moments.
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "support/ordeal.h"

// Plays every chosen screen with `seeds` consecutive seeds, starting from `first`. A run passes
// when `play_through_mashing` returns an empty text; otherwise the text goes to standard error
// with the screen and seed, and the hunt goes on. Three screens at 200 seeds with 2 failures print
// 598 passed, and any failure makes the exit status 1.
int main(int argc, char** argv) {
    std::uint32_t first = 1;
    std::uint32_t seeds = 200;
    std::vector<std::string> screens;

    CLI::App options("Hunts for dead ends.", "soak");
    options.add_option("--first", first, "The first seed");
    options.add_option("--seeds", seeds, "How many seeds for each screen");
    options.add_option("SCREEN", screens, "The screens to start from (the first of every level)");
    CLI11_PARSE(options, argc, argv);
    if (screens.empty()) screens = harness::first_screens();

    int failed = 0;
    for (const std::string& screen : screens) {
        for (std::uint32_t seed = first; seed < first + seeds; ++seed) {
            const std::string trouble = harness::play_through_mashing(screen, seed);
            if (trouble.empty()) continue;
            fmt::print(stderr, "{}, seed {}: {}\n", screen, seed, trouble);
            ++failed;
        }
    }
    fmt::print("{} passed, {} failed\n", screens.size() * seeds - failed, failed);
    return failed == 0 ? 0 : 1;
}
