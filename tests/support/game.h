// The real game, headless, on a virtual clock of 1/60 s frames. A test acts on it only as a child can: by touches
// inside the visible screen, and the back key. Points are in the running screen's design space.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "shell/activity/Activity.h"
#include "support/hint_mutant.h"
#include "support/recording_host.h"

namespace harness {

using namespace game;

inline constexpr Size Small_Phone{640, 1136};
inline constexpr Size Tall_Phone{1080, 2400};
inline constexpr Size Tablet{1536, 2048};
inline constexpr std::array Screen_Shapes{Small_Phone, Tall_Phone, Tablet};

std::string baked_assets();

class Game {
public:
    struct Options {
        Size screen = Small_Phone;
        std::uint32_t seed = 1;
        int kitty = 1;
        std::string assets = baked_assets();
        std::string settings_file{};
        Graphics* graphics = nullptr;  // none: nothing is drawn
        Speaker* speaker = nullptr;
    };

    Game() : Game(Options{}) {}
    explicit Game(const Options& options);
    ~Game();

    Trace trace;
    // What the game has written to standard output.
    std::ostringstream printed;
    void answer(const std::string& method, const std::string& text) { host_.answers[method] = text; }
    // Before the start: from then on an interstitial is due at every chance.
    void make_interstitials_due() { answer("Show_Level_call:3", "0"); }

    // Starting: as the app does, or straight into a screen. An unknown class throws.
    void launch();
    void open(const std::string& class_name);

    // Time.

    void frame();
    void wait(double seconds);
    // False if it has not come true in that time.
    bool wait_until(const std::function<bool()>& condition, double at_most = 60);
    // Runs after every frame.
    std::function<void()> watcher;
    // Runs as a finger is about to touch the screen there, on what the child sees as it touches.
    std::function<void(Vec2)> before_touch;

    // Gestures. Each event takes a frame.

    void down(Vec2 point, int finger = 0);
    void move(Vec2 point, int finger = 0);
    void up(int finger = 0);
    void lift_all();
    // Where that finger is, while it is down.
    std::optional<Vec2> finger(int which = 0) const {
        const auto down = fingers_.find(which);
        return down == fingers_.end() ? std::nullopt : std::optional(down->second);
    }
    void tap(Vec2 point);
    void tap(const Node& node) { tap(centre_of(node)); }
    // With the finger down: in a straight line from where it is.
    void slide(Vec2 to, int moves = 30);
    void drag(Vec2 from, Vec2 to);
    // With the finger down: to and fro, 0.25 s a stroke.
    void rub(Vec2 a, Vec2 b, double seconds);
    void back();
    void reward();
    // A toddler.
    void mash(double seconds);

    // For players: takes the tool unless one is held already. False if none is held afterwards.
    bool pick(const Node& thumb);
    // Picks it, slides the finger there and lets go.
    void carry(const Node& thumb, Vec2 to);
    // With the finger down: slides to `a`, and rubs from there.
    void slide_and_rub(Vec2 a, Vec2 b, double seconds);
    // Picks the tool, rubs between the two points and lets go.
    void rub_with(const Node& thumb, Vec2 a, Vec2 b, double seconds);
    // The same around each place in turn, for as long as the tool stays in the hand. `reach` is from the finger to
    // where the tool works.
    void work_over(const Node& thumb, const std::vector<Vec2>& places, Vec2 reach, double seconds_each);
    // Puts the finger down if it is not, so that it can carry on with a tool that is held already.
    void touch_at(Vec2 point);

    // Playing. The players take turns through the level's screens.

    // Until the level-complete popup is open. False on a menu, and after 20 minutes, when the trace says `stuck`.
    bool play();
    // These may stop in the middle of a gesture, with the finger still down.
    void play(double seconds);
    bool play_until(const std::function<bool()>& condition);
    // Until the step has begun, in the screen that is running by then.
    bool play_to_step(int step);
    // One gesture of the screen's player, cut short if the screen changes, or once `cut_short` is true after a frame.
    // Unless `lift` is false, no finger stays down.
    void play_one_turn(const std::function<bool()>& cut_short = {}, bool lift = true);

    // Looking.

    const Node& screen() const;
    const std::string& screen_name() const;
    // Null on a menu.
    const Activity* activity() const;
    int step() const;
    bool holding() const { return activity() && activity()->Holding_Tool(); }
    bool level_complete() const;
    // The sprites that show this picture, hidden ones too, in drawing order. The folder may be left out.
    std::vector<const Sprite*> sprites(const std::string& image) const;
    // The first of them; throws if there is none.
    const Sprite& sprite(const std::string& image) const;
    // The first sprite of each picture of a numbered set, from 1 to `count`. One that none shows is left out.
    std::vector<const Sprite*> sprites(const char* pattern, int count) const;
    template <class T>
    std::vector<const T*> all() const {
        std::vector<const T*> found;
        each_node([&](const Node& node) {
            if (const auto* one = dynamic_cast<const T*>(&node)) found.push_back(one);
        });
        return found;
    }
    // Throws if there is none.
    template <class T>
    const T& first() const {
        return *all<T>().at(0);
    }
    // The middle of its bounding box.
    Vec2 centre_of(const Node& node) const;
    // Those of the sprites that are not yet done.
    std::vector<Vec2> untouched_places(const std::vector<const Sprite*>& things) const;
    Rect visible_area() const;

    Engine& engine() { return *engine_; }
    // In real time.
    double last_step_seconds() const { return last_step_seconds_; }

private:
    class Toddler;
    struct Interruption {};

    void each_node(const std::function<void(const Node&)>& visit) const;
    void send(Phase phase, int finger, Vec2 point);
    void take_turn();

    Options options_;
    std::streambuf* standard_output_;
    RecordingHost host_{trace};
    std::unique_ptr<Files> files_;
    Graphics no_graphics_;
    Speaker no_speaker_;
    std::unique_ptr<Engine> engine_;
    // What `TARNAVELLE_HINT_MUTANT` makes of the hints, if it is set.
    std::unique_ptr<Hint_Mutant> mutant_;
    long frames_ = 0;
    double last_step_seconds_ = 0;
    std::map<int, Vec2> fingers_;
    std::function<bool()> interrupts_;  // while a player has its turn
};

}  // namespace harness
