// A hint made to mislead in one way, so that `tools/mutants` can measure the hint tests by the hints that pass them.
// It acts on the hints of one screen's step as they are told: on their `hint` lines, on the picture that shows them
// (the node that `Tell_Hint` watches), or on both, as a screen that got them wrong would. The picture's change is made
// after each step of the engine and undone before the next, so that the game's own logic and timers run as they would;
// a twin of the game, a fork of the process, carries it along.
//
// `TARNAVELLE_HINT_MUTANT` is `KIND SCREEN STEP GESTURES PICTURES [IMAGE]`: GESTURES and PICTURES name the sorts of
// hint that it acts on, separated by commas (tap, drag, rub; hand, arrow, pointer, ghost, place), and IMAGE is another
// tool's picture, for a ghost that shows it. The kinds are listed in `tools/mutants`. A game that it changed says so
// once on standard error, `hint mutant applied: ...`.
//
// `TARNAVELLE_HINT_CENSUS` names a file to which each game adds a line for each hint told, `SCREEN STEP GESTURE
// PICTURE IMAGE EARLIER`: the steps where each sort of hint shows, and whether a hint of another step came before it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/Prelude.h"

namespace harness {

using namespace game;

class Game;

class Hint_Mutant {
public:
    // None if neither variable is set. Throws on a mutant that it cannot read.
    static std::unique_ptr<Hint_Mutant> from_environment(Size frame);
    ~Hint_Mutant();

    // Before each step of the engine, and after it.
    void undo();
    void after_step(Game& game);

    struct Spec {
        std::string kind;
        std::string screen;
        int step = 0;
        std::vector<std::string> gestures;
        std::vector<std::string> pictures;
        std::string image{};
    };

private:
    struct Target;
    struct Saved;

    Hint_Mutant(std::optional<Spec> spec, std::string census, Size frame);

    void read_lines(Game& game);
    void told(Game& game, std::size_t line, Node* picture);
    std::string changed_line(const Game& game, const std::string& text);
    void go_on(Game& game);
    void change_picture(Game& game);
    void applied(const std::string& what);

    std::optional<Spec> spec_;
    std::string census_file_;
    std::vector<std::string> census_;
    Size frame_;
    int pid_;
    long frames_ = 0;
    std::size_t read_ = 0;
    int clears_ = 0;  // of the trace, as last read
    bool said_ = false;
    // The lines told on the running screen, with their steps, for a stale hint.
    std::string screen_;
    std::vector<std::pair<int, std::string>> history_;
    std::unique_ptr<Target> target_;
    std::unique_ptr<Saved> saved_;
};

}  // namespace harness
