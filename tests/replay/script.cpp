/*
 * Turns a text script into calls on a Game, in two passes. run_script() first feeds the lines to
 * Script::read(), where Words splits and checks the text; a setting goes into options_ and a
 * command becomes a function in commands_. Only when the last line has been read does
 * Script::run() build the Game and call those functions in order, writing the trace as it goes. So
 * a bad line ends the run before a Game exists, and the functions carry copies of their values,
 * since the Words they came from are gone by then.
 */
#include "replay/script.h"

#include <sstream>
#include <stdexcept>

#include "engine/assets/folder_files.h"
#include "engine/sdl/display.h"
#include "support/player.h"

namespace harness {
namespace {

// The words of one line. Each reader throws if what it wants is not there.
class Words {
public:
    explicit Words(const std::string& line) : words_(line.substr(0, line.find('#'))) {}

    bool more() { return !(words_ >> std::ws).eof(); }

    std::string word(const std::string& what) {
        std::string text;
        if (!(words_ >> text)) throw std::invalid_argument("expected " + what);
        return text;
    }

    std::string rest() {
        std::string text;
        std::getline(words_ >> std::ws, text);
        // For empty text find_last_not_of() gives npos, and npos + 1 is 0, so the erase does no
        // harm; `answer` with only a method thus passes an empty text.
        return text.erase(text.find_last_not_of(" \t\r") + 1);
    }

    template <class T>
    T number(const std::string& what, T lowest, T highest) {
        const std::string text = word(what);
        std::istringstream digits(text);
        T value{};
        // The number must use up the word: for an int, 2.5 reads 2, leaves .5 unread and is
        // refused, as is a value outside the bounds.
        if (!(digits >> value) || !digits.eof() || value < lowest || value > highest) {
            throw std::invalid_argument("expected " + what + ", not " + text);
        }
        return value;
    }

    double seconds() { return number("a number of seconds", 0.0, 1e6); }
    int finger() { return more() ? number("a finger", 0, 99) : 0; }
    // Braces evaluate from left to right, so x is read before y; the arguments of a function call
    // would have no fixed order.
    Vec2 point() { return {number("x", -1e6, 1e6), number("y", -1e6, 1e6)}; }

private:
    std::istringstream words_;
};

class Script {
public:
    explicit Script(const std::string& assets) : files_(assets) { options_.assets = assets; }

    void read(const std::string& line);
    ExitStatus run(std::ostream& trace);

private:
    using Command = std::function<void(Game&)>;

    bool read_option(const std::string& name, Words& words);
    Command read_start(const std::string& name, Words& words);
    Command read_command(const std::string& name, Words& words);
    static Command read_gesture(const std::string& name, Words& words);

    Game::Options options_;
    FolderFiles files_;
    std::vector<Command> commands_;
    std::optional<sdl::Display> display_;
    bool started_ = false;
    bool takes_shots_ = false;
};

bool Script::read_option(const std::string& name, Words& words) {
    if (name != "screen" && name != "seed" && name != "kitty") return false;
    // run() gives the options to the Game's constructor, so a setting after the start could not
    // take effect at its place in the script.
    if (started_) throw std::invalid_argument(name + " must come before the start");
    if (name == "screen") options_.screen = {words.number("a width", 1, 8192), words.number("a height", 1, 8192)};
    if (name == "seed") options_.seed = words.number("a seed", 0, INT32_MAX);
    if (name == "kitty") options_.kitty = words.number("a kitty from 1 to 4", 1, Kitty_Count);
    return true;
}

Script::Command Script::read_start(const std::string& name, Words& words) {
    // launch and open share this flag: whichever comes first sets it, and a second start of either
    // kind throws.
    if (std::exchange(started_, true)) throw std::invalid_argument("the game has started already");
    if (name == "launch") return &Game::launch;
    const std::string screen = words.word("a class");
    if (!known_screens().contains(screen)) throw std::invalid_argument("no screen is called " + screen);
    return [screen](Game& game) { game.open(screen); };
}

Script::Command Script::read_gesture(const std::string& name, Words& words) {
    if (name == "up") return [finger = words.finger()](Game& game) { game.up(finger); };
    if (name == "tap") return [at = words.point()](Game& game) { game.tap(at); };
    if (name == "down" || name == "move") {
        const Vec2 at = words.point();
        const auto gesture = name == "down" ? &Game::down : &Game::move;
        // The point is read above, before the finger, because the capture here takes the next word
        // of the line.
        return [=, finger = words.finger()](Game& game) { (game.*gesture)(at, finger); };
    }
    if (name == "drag" || name == "rub") {
        const Vec2 from = words.point();
        const Vec2 to = words.point();
        if (name == "drag") return [=](Game& game) { game.drag(from, to); };
        return [=, seconds = words.seconds()](Game& game) { game.rub(from, to, seconds); };
    }
    throw std::invalid_argument("unknown command " + name);
}

Script::Command Script::read_command(const std::string& name, Words& words) {
    if (name == "launch" || name == "open") return read_start(name, words);
    if (name == "answer") {
        const std::string method = words.word("a method");
        return [method, text = words.rest()](Game& game) { game.answer(method, text); };
    }
    if (name == "wait") return [seconds = words.seconds()](Game& game) { game.wait(seconds); };
    if (name == "mash") return [seconds = words.seconds()](Game& game) { game.mash(seconds); };
    if (name == "back") return &Game::back;
    if (name == "reward") return &Game::reward;
    if (name == "play" && words.more()) return [seconds = words.seconds()](Game& game) { game.play(seconds); };
    if (name == "play") return [](Game& game) { game.play(); };
    if (name == "shot") {
        if (!words.more()) throw std::invalid_argument("expected a file");
        takes_shots_ = true;
        // The file is fixed now, but display_ is still empty while the script is read; run() fills
        // it before this is called. Holding this ties the command to its Script.
        return [this, file = words.rest()](Game& game) {
            while (!display_->graphics().load(game.engine().build_frame())) continue;
            game.engine().draw();
            display_->save(file);
        };
    }
    return read_gesture(name, words);
}

void Script::read(const std::string& line) {
    Words words(line);
    if (!words.more()) return;
    const std::string name = words.word("a command");
    if (!read_option(name, words)) commands_.push_back(read_command(name, words));
    if (words.more()) throw std::invalid_argument("unexpected " + words.rest());
}

ExitStatus Script::run(std::ostream& trace) {
    // The display must come before the Game, which receives a pointer to its graphics; as a member
    // it also outlives the local Game.
    if (takes_shots_) {
        display_.emplace(sdl::Display::Options{.size = options_.screen, .offscreen = true}, files_);
        options_.graphics = &display_->graphics();
    }
    Game game(options_);
    // Line by line, so that a run that crashes leaves its trace up to the crash.
    game.trace.on_line = [&trace](const Trace::Line& line) { trace << line.printed() << std::flush; };
    for (const Command& command : commands_) {
        command(game);
        // The clear below makes this count cover one command. The lines themselves have been
        // written already through on_line.
        if (game.trace.count("stuck") > 0) return StuckOrFailed;
        game.trace.clear();
    }
    return Played;
}

}  // namespace

ExitStatus run_script(std::istream& script, const std::string& assets, std::ostream& trace, std::ostream& errors) {
    Script commands(assets);
    int number = 1;
    try {
        // The count goes up after read(), so if that throws, number is still the failing line's.
        for (std::string line; std::getline(script, line); ++number) commands.read(line);
    } catch (const std::invalid_argument& error) {
        errors << "line " << number << ": " << error.what() << '\n';
        return Unreadable;
    }
    try {
        return commands.run(trace);
    } catch (const std::exception& error) {
        errors << error.what() << '\n';
        return StuckOrFailed;
    }
}

}  // namespace harness
