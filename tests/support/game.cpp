/*
 * Drives the engine frame by frame and turns gestures and players' turns into touches. Time passes
 * only through `frame`, which steps the engine, then calls the watcher, then asks whether the turn
 * is to be cut short. Touches go through `send`, which keeps `fingers_` in step with what the
 * engine was told. `play_until` and `play_one_turn` set the question before `take_turn` and catch
 * the `Interruption` that `frame` throws, so a player's gesture can stop after any frame, with its
 * finger still down.
 */
#include "support/game.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <stdexcept>

#include "app/Start_Up.h"
#include "engine/assets/folder_files.h"
#include "shell/FIR_CONFIG.h"
#include "shell/Game_Application.h"
#include "shell/Quorvane.h"
#include "support/fresh_globals.h"
#include "support/player.h"

namespace harness {
namespace {

constexpr int Frames_A_Second = 60;
constexpr double Patience = 20 * 60;

// Rounds to the nearest frame: 0.25 s is 15 frames, and less than half a frame is none.
long frames_in(double seconds) {
    return std::lround(seconds * Frames_A_Second);
}

// The words stand in the order of `Entry`'s values, and a value past the last throws. The hint
// follower searches the trace for "scene" and "hint", so those must stay as they are.
std::string_view kind_of(Entry entry) {
    constexpr std::array Kinds{"scene", "sound", "music", "store", "missing", "log", "quit", "hint"};
    return Kinds.at(static_cast<std::size_t>(entry));
}

void visit_tree(const Node& node, const std::function<void(const Node&)>& visit) {
    visit(node);
    for (const auto& child : node.children()) visit_tree(*child, visit);
}

}  // namespace

std::string baked_assets() {
    return TARNAVELLE_ASSETS;
}

// ---- Starting ----

Game::Game(const Options& options)
    : options_(options),
      standard_output_(std::cout.rdbuf(printed.rdbuf())),
      files_(std::make_unique<FolderFiles>(options.assets)) {
    // This comes before the kitty is set, since `Selected_Character` is among the globals put back
    // and would lose the option's value.
    FreshGlobals::restore_all();
    Selected_Character = options.kitty;
    engine_ = std::make_unique<Engine>(Engine::Setup{
        .files = *files_,
        .graphics = options.graphics ? *options.graphics : no_graphics_,
        .speaker = options.speaker ? *options.speaker : no_speaker_,
        .frame_size = options.screen,
        .settings_file = options.settings_file,
        .seed = options.seed,
        .journal = [this](Entry entry, std::string_view text) { trace.add(kind_of(entry), text); },
    });
    mutant_ = Hint_Mutant::from_environment(options.screen);
}

Game::~Game() {
    // The stream outlives this game, so it must get its own buffer back before `printed` is
    // destroyed.
    std::cout.rdbuf(standard_output_);
}

void Game::launch() {
    Native_Start_Up(host_.interfaces()).launch();
}

void Game::open(const std::string& class_name) {
    // Looked up first, so an unknown name throws before anything has been started.
    const auto known = known_screens().find(class_name);
    if (known == known_screens().end()) throw std::invalid_argument("no screen is called " + class_name);
    const KnownScreen& wanted = known->second;

    Native_Start_Up(host_.interfaces());
    Game_Application::Prepare();
    FIR_CONFIG().Firebase_Init();
    SWAP_ICON_SHOW = Total_Show_Lvl == 2;
    Sub_Level_Number = wanted.mode;
    Selected_Level = wanted.level;
    if (wanted.prepare) wanted.prepare(*this);
    director().push(wanted.create);  // on top of any screen that `prepare` has started
}

// ---- Time ----

void Game::frame() {
    // Divided from the count rather than summed, so rounding errors do not pile up: frame 90 is at
    // 1.5 s.
    trace.now = static_cast<double>(++frames_) / Frames_A_Second;
    const auto start = std::chrono::steady_clock::now();
    if (mutant_) mutant_->undo();
    engine_->step(1.0 / Frames_A_Second);
    if (mutant_) mutant_->after_step(*this);
    // Read before the watcher runs, so its work is not counted, while the mutant's is.
    last_step_seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (watcher) watcher();
    // Thrown last, when the step and the watcher are done, so a turn is cut between frames and
    // never within one.
    if (interrupts_ && interrupts_()) throw Interruption{};
}

void Game::wait(double seconds) {
    for (long left = frames_in(seconds); left > 0; --left) frame();
}

bool Game::wait_until(const std::function<bool()>& condition, double at_most) {
    // A condition that holds already costs no frame. It is asked once more after the loop, so one
    // that comes true on the last frame counts.
    for (long left = frames_in(at_most); left > 0 && !condition(); --left) frame();
    return condition();
}

// ---- Gestures ----

Rect Game::visible_area() const {
    return Rect::around(Screen_Centre,
                        {Design_Size.width + 2 * Max_Gap_WIDTH, Design_Size.height + 2 * Max_Gap_HEIGHT});
}

// Turns a design-space point into a share of the visible area, then into frame pixels, with y
// counted from the top. On a 640 by 1136 screen the middle becomes (320, 568). A point outside is
// clamped to the edge for the engine, but `fingers_` keeps it as given.
void Game::send(Phase phase, int finger, Vec2 point) {
    const Rect area = visible_area();
    const Vec2 share{std::clamp((point.x - area.x) / area.width, 0.0F, 1.0F),
                     std::clamp((area.top() - point.y) / area.height, 0.0F, 1.0F)};
    input().touch(phase, finger, {share.x * options_.screen.width, share.y * options_.screen.height});
    if (phase == Phase::Ended) {
        fingers_.erase(finger);
    } else {
        fingers_[finger] = point;
    }
}

void Game::down(Vec2 point, int finger) {
    if (before_touch) before_touch(point);
    send(Phase::Began, finger, point);
    frame();
}

void Game::move(Vec2 point, int finger) {
    // Without that finger down nothing is sent, yet the frame still passes, so a gesture takes
    // equally long.
    if (fingers_.contains(finger)) send(Phase::Moved, finger, point);
    frame();
}

void Game::up(int finger) {
    if (fingers_.contains(finger)) send(Phase::Ended, finger, fingers_[finger]);
    frame();
}

void Game::lift_all() {
    while (!fingers_.empty()) up(fingers_.begin()->first);
}

void Game::tap(Vec2 point) {
    down(point);
    up();
}

void Game::slide(Vec2 to, int moves) {
    // With no finger down the start equals the end, and the moves only let frames pass.
    const Vec2 from = fingers_.contains(0) ? fingers_[0] : to;
    for (int i = 1; i <= moves; ++i) move(from + (to - from) * (static_cast<double>(i) / moves));
}

void Game::drag(Vec2 from, Vec2 to) {
    down(from);
    slide(to);
    up();
}

void Game::rub(Vec2 a, Vec2 b, double seconds) {
    constexpr long Stroke = 15;
    for (long i = 1; i <= frames_in(seconds); ++i) {
        // Goes up and down between 0 and 15: frame 1 gives 1, frame 15 gives 15 at `b`, and frame
        // 30 gives 0, back at `a`.
        const long along = Stroke - std::abs(i % (2 * Stroke) - Stroke);
        move(a + (b - a) * (static_cast<double>(along) / Stroke));
    }
}

void Game::back() {
    input().release_key(BackKey);
    frame();
}

void Game::reward() {
    Quorvane::notifyRewardListener(&QuorvaneRewardListener::onUserEarnedReward);
    frame();
}

void Game::touch_at(Vec2 point) {
    if (!fingers_.contains(0)) down(point);
}

bool Game::pick(const Node& thumb) {
    // An idle finger must go first, for `touch_at` does nothing while finger 0 is down. With a
    // tool held, the finger stays and carries on.
    if (!holding()) lift_all();
    touch_at(centre_of(thumb));
    if (!holding()) up();
    return holding();
}

void Game::carry(const Node& thumb, Vec2 to) {
    if (!pick(thumb)) return;
    slide(to, 15);  // briskly, so that a dropped thing's flight home and a new try fit into one second
    up();
}

void Game::slide_and_rub(Vec2 a, Vec2 b, double seconds) {
    slide(a, 8);
    rub(a, b, seconds);
}

void Game::rub_with(const Node& thumb, Vec2 a, Vec2 b, double seconds) {
    if (!pick(thumb)) return;
    slide_and_rub(a, b, seconds);
    up();
}

void Game::work_over(const Node& thumb, const std::vector<Vec2>& places, Vec2 reach, double seconds_each) {
    if (!pick(thumb)) return;
    for (const Vec2 place : places) {
        if (!holding() || thumb.tag == Done) break;
        // The finger goes to the place less the reach, so that the tool's working point lands
        // there: for (300, 500) and a reach of (0, 80), it goes to (300, 420).
        slide_and_rub(place - reach, place - reach + Vec2{15, 10}, seconds_each);
    }
    up();
}

// ---- Playing ----

void Game::take_turn() {
    lift_all();
    // Every way out of a turn passes at least one frame; otherwise `play_until` could loop for
    // ever without its clock moving.
    if (director().changing()) return frame();
    switch (activity()->Panel().Open_Popup()) {
        case Setting_Panel::Showing::Settings: return tap(sprite("BT_RESUME.png"));
        case Setting_Panel::Showing::Exit: return tap(sprite("BT_NO.png"));
        default: break;
    }
    if (!PopupOpen) known_screens().at(screen_name()).turn(*this);
    frame();
}

bool Game::play_until(const std::function<bool()>& condition) {
    // Twenty minutes are 72000 frames, counted from this call.
    const long give_up = frames_ + frames_in(Patience);
    const auto over = [&] { return condition() || !activity() || level_complete() || frames_ >= give_up; };
    while (!over()) {
        // A player holds on to nodes of its screen, so its turn must end with that screen.
        interrupts_ = [&, scene = director().front()] { return director().front() != scene || over(); };
        try {
            take_turn();
        } catch (const Interruption&) {
        }
        // Cleared between turns, so that frames passed outside the `try`, such as those of a later
        // `lift_all`, cannot throw.
        interrupts_ = nullptr;
    }
    if (frames_ >= give_up && !condition()) trace.add("stuck", screen_name());
    return condition();
}

void Game::play_one_turn(const std::function<bool()>& cut_short, bool lift) {
    if (!activity()) return;
    interrupts_ = [&, scene = director().front()] { return director().front() != scene || (cut_short && cut_short()); };
    try {
        take_turn();
    } catch (const Interruption&) {
    }
    interrupts_ = nullptr;
    if (lift) lift_all();
}

bool Game::play() {
    const bool complete = play_until([this] { return level_complete(); });
    lift_all();
    if (complete) wait(0.6);  // for the popup to come to rest
    return complete;
}

void Game::play(double seconds) {
    // The end is fixed before playing starts. Capping it at `Patience` makes a longer request end
    // just as the game gives up, with its condition true, so it is not traced as stuck.
    play_until([this, end = frames_ + frames_in(std::min(seconds, Patience))] { return frames_ >= end; });
}

bool Game::play_to_step(int wanted) {
    // `activity()` is asked first because `step()` throws on a menu.
    const bool reached = play_until([&] { return activity() && step() == wanted; });
    lift_all();
    return reached;
}

// ---- Looking ----

const Node& Game::screen() const {
    if (!director().front()) throw std::logic_error("no screen is running");
    // The screen is the scene's first child, while the scene itself carries the name that
    // `screen_name` returns.
    return *director().front()->children().front();
}

const std::string& Game::screen_name() const {
    return screen().parent()->name;
}

const Activity* Game::activity() const {
    return director().front() ? dynamic_cast<const Activity*>(&screen()) : nullptr;
}

int Game::step() const {
    if (!activity()) throw std::logic_error(screen_name() + " has no steps");
    return activity()->Current_Step();
}

bool Game::level_complete() const {
    return activity() && activity()->Panel().Open_Popup() == Setting_Panel::Showing::Level_Complete;
}

void Game::each_node(const std::function<void(const Node&)>& visit) const {
    if (director().front()) visit_tree(screen(), visit);
}

std::vector<const Sprite*> Game::sprites(const std::string& image) const {
    // The slash makes the whole file name match: "BT_NO.png" fits "ui/BT_NO.png" but not
    // "ui/OLD_BT_NO.png".
    const std::string in_a_folder = '/' + image;
    std::vector<const Sprite*> found = all<Sprite>();
    std::erase_if(found, [&](const Sprite* one) {
        return one->image_path() != image && !one->image_path().ends_with(in_a_folder);
    });
    return found;
}

const Sprite& Game::sprite(const std::string& image) const {
    const std::vector<const Sprite*> found = sprites(image);
    if (found.empty()) throw std::logic_error("nothing in " + screen_name() + " shows " + image);
    return *found.front();
}

std::vector<const Sprite*> Game::sprites(const char* pattern, int count) const {
    std::vector<const Sprite*> found;
    for (int n = 1; n <= count; ++n) {
        // A missing picture leaves no gap: if number 2 is not shown, number 3 stands at index 1.
        if (const auto showing = sprites(numbered(pattern, n)); !showing.empty()) found.push_back(showing.front());
    }
    return found;
}

std::vector<Vec2> Game::untouched_places(const std::vector<const Sprite*>& things) const {
    std::vector<Vec2> places;
    for (const Sprite* thing : things) {
        if (thing->tag == NoTag) places.push_back(centre_of(*thing));
    }
    return places;
}

Vec2 Game::centre_of(const Node& node) const {
    // Goes by way of world space, so that a node nested under moved or scaled parents still gives
    // a point that the gestures can use.
    return screen().to_local(node.to_world(node.extent().centre()));
}

}  // namespace harness
