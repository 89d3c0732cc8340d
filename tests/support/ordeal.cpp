/*
 * Plays a level in a fresh game and judges it by its trace, answering with an empty string for a
 * pass. The seed sets the game's options, whether interstitials are due and, when mashing, the
 * length of the random turns.
 */
#include "support/ordeal.h"

#include <fmt/core.h>

#include <random>

#include "app/Level_Tables.h"
#include "support/player.h"

namespace harness {
namespace {

void start(Game& game, const std::string& screen, std::uint32_t seed) {
    // Seeds 12 apart share shape and kitty but differ here: seed 1 has interstitials due and seed
    // 13 does not, so 24 seeds in a row give every pair both ways.
    if (seed / 12 % 2 != seed % 2) game.make_interstitials_due();
    game.open(screen);
}

std::string verdict(const Game& game, bool finished) {
    if (!finished) return fmt::format("stuck in {} at step {}", game.screen_name(), game.step());
    if (const auto missing = game.trace.texts("missing"); !missing.empty()) return "missing " + missing.front();
    if (const int ends = game.trace.count("event", "_End"); ends != 1) return fmt::format("{} end events", ends);
    return {};
}

}  // namespace

std::vector<std::string> first_screens() {
    const Level_Tables levels = All_Levels();
    // std::function objects can't be compared with each other, so the function pointers inside
    // them are. `target` gives null for a lambda, so both sides must hold plain functions.
    const auto function = [](const SceneFactory& make) { return *make.target<ScenePtr (*)()>(); };
    std::vector<std::string> names;
    for (const auto& [name, screen] : known_screens()) {
        if (screen.mode == No_Mode) continue;
        const SceneFactory& first =
            screen.mode == Kitty_Mode ? levels.kitty.at(screen.level - 1) : levels.mother.at(screen.level - 1);
        if (function(first) == function(screen.create)) names.push_back(name);
    }
    return names;
}

Game::Options varied(std::uint32_t seed) {
    return {.screen = Screen_Shapes.at(seed % 3), .seed = seed, .kitty = static_cast<int>(seed % 4) + 1};
}

std::string play_through(const std::string& screen, std::uint32_t seed) {
    Game game(varied(seed));
    start(game, screen, seed);
    const bool finished = game.play();
    return verdict(game, finished);
}

std::string play_through_mashing(const std::string& screen, std::uint32_t seed) {
    std::mt19937 dice(seed);
    const auto up_to = [&](double seconds) { return std::uniform_real_distribution(0.1, seconds)(dice); };

    // Rounds go 60, 40, 26, 17 and so on down to 0, where nothing is mashed. `dice` outlives the
    // attempts, so each draws new times.
    for (int rounds = 60;; rounds = rounds * 2 / 3) {
        Game game(varied(seed));
        start(game, screen, seed);
        const int level = Selected_Level;
        const auto in_level = [&] { return game.activity() && Selected_Level == level; };
        const auto ending = [&] { return game.trace.count("event", "_End") > 0; };

        for (int round = 0; round < rounds && in_level() && !ending(); ++round) {
            game.play(up_to(6));
            if (!ending()) game.mash(up_to(2.5));
        }
        // A `_Start` as last event after an `_End` means the level began again; playing on could
        // add a second end.
        const bool replayed = ending() && game.trace.texts("event").back().ends_with("_Start");
        const bool finished = in_level() && !replayed && game.play();
        // The toddler may have pressed a button of the level-complete popup.
        if (game.trace.count("event", "_End") == 1 && game.trace.count("stuck") == 0) return verdict(game, true);
        if (in_level()) return verdict(game, finished);
    }
}

}  // namespace harness
