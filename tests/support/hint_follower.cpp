#include "support/hint_follower.h"

#include <fmt/core.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <tuple>
#include <type_traits>

#include "shell/activity/Held_Tool.h"
#include "shell/activity/Hints.h"
#include "support/hint_checks.h"
#include "support/player.h"

namespace harness {
namespace {

constexpr double Patience = 20 * 60;
// How long a step may go without a hint before it counts as one without. Some come a while after a tool's work has
// run its course, and a screen's first one after its opening.
constexpr double Hint_Wait = 12;
constexpr double First_Hint_Wait = 20;
// How long a hint may stand, and not show, before that counts as a fault.
constexpr double Unseen_Wait = 20;
// How long a finger that has just taken a tool waits for the hint of where it goes.
constexpr double Holding_Wait = 2;
constexpr int Tries = 3;
// A rub goes on while its hint stands, and at least this long, since a hand may fade in after a pause.
constexpr double Shortest_Rub = 0.5;
constexpr double Longest_Rub = 8;
// What a rub did shows once what it set moving has come to rest.
constexpr double Rub_Settles = 1;
// A new hint that shows while the finger is still down is followed from there, but not for ever.
constexpr int Deepest_Chain = 6;
// A child who sees nothing come of a try waits a little before the next.
constexpr double After_Progress = 0.2;
// How a change of a node alone is checked: looked at again, this often and this far apart, with nobody touching.
constexpr int Looks = 4;
constexpr double Look_Apart = 0.25;
constexpr double After_Nothing = 1.5;
// How often a child who waits for something to come of a gesture looks: each look asks the twin.
constexpr double Glance = 0.1;
// A drag with a tool that a newer hint does not lead on from comes to something with the finger held this long, or
// within a while of letting go.
constexpr double Drag_Rest = 0.5;
constexpr double After_Drop = 1.5;
// Frames of a player's carry, which takes 15 moves or more, after which a child who misses lets go.
constexpr int Halfway_Carry = 4;
// How near to where a drag ended a hint that leads on from there passes.
constexpr float Fingertip = 20;

// ---- The hint ----

struct Shown_Hint {
    std::size_t line = 0;  // in the trace
    Hint_Gesture::Kind kind{};
    std::vector<Vec2> path;
    std::string text;
};

std::optional<Shown_Hint> parse(std::size_t line, const std::string& text) {
    std::istringstream words(text);
    std::string kind;
    words >> kind;
    Shown_Hint hint{.line = line, .path = {}, .text = text};
    if (kind == "drag")
        hint.kind = Hint_Gesture::Kind::Drag;
    else if (kind == "tap")
        hint.kind = Hint_Gesture::Kind::Tap;
    else if (kind == "rub")
        hint.kind = Hint_Gesture::Kind::Rub;
    else
        return std::nullopt;
    for (float x = 0, y = 0; words >> x >> y;) hint.path.push_back({x, y});
    if (hint.path.empty()) return std::nullopt;
    return hint;
}

// The round that the finger goes again and again to follow a rub: the hand's, or about its one point.
std::vector<Vec2> rub_round(const Shown_Hint& hint) {
    std::vector<Vec2> round = hint.path;
    if (round.size() == 1) round.push_back(round.front() + Vec2{15, 10});
    return round;
}

// Whether the finger that follows the hint passes within a fingertip of the point, along a drag or a rub's round.
bool passes_near(const Shown_Hint& hint, Vec2 point) {
    std::vector<Vec2> way = hint.kind == Hint_Gesture::Kind::Rub ? rub_round(hint) : hint.path;
    if (hint.kind == Hint_Gesture::Kind::Rub) way.push_back(way.front());
    float nearest = distance(point, way.front());
    for (std::size_t i = 1; i < way.size(); ++i) nearest = std::min(nearest, distance_to(point, way[i - 1], way[i]));
    return nearest <= Fingertip;
}

// A hint as it was followed, for the message that names it.
struct Followed {
    std::string text;
    Hint_Gesture::Kind kind{};
    int step = 0;
};

// ---- What a child can change ----

// What a node at rest shows. Its own flags only, so that a parent that blinks or walks changes nothing of it.
struct Node_State {
    bool visible = false;
    int opacity = 0;
    std::size_t picture = 0;
    std::array<long, 2> scale{};
    // Whether some of it is on the screen: -1 while something above it moves, which leaves that open.
    int on_screen = -1;

    bool hidden() const { return !visible || opacity == 0; }
    // A node hidden before and after is unchanged, wherever it is.
    bool operator==(const Node_State& other) const {
        if (hidden() && other.hidden()) return true;
        return std::tie(visible, opacity, picture, scale) ==
                   std::tie(other.visible, other.opacity, other.picture, other.scale) &&
               (on_screen < 0 || other.on_screen < 0 || on_screen == other.on_screen);
    }
};
static_assert(std::is_trivially_copyable_v<Node_State>);

// The screen at one moment, as far as a child's gesture can change it. Nodes are known by their address, which a twin
// of the game shares for every node that was there when it was made.
struct Screen_State {
    const Scene* scene = nullptr;
    int step = 0;
    bool holding = false;
    std::map<const Node*, Node_State> resting;  // the nodes that nothing runs on
    std::set<const Node*> moving;               // and those that something does
    std::map<const Node*, int> tags;            // of all, for only a screen's code sets them
    // What a skeleton wears and how full a bar is, moving or not: its animations and walks leave those alone.
    std::map<const Node*, long> marks;
};

// What taking a tool changed that is no progress by itself: the tool in the hand, the tags that its taking set, and
// the places of what began to move as it was taken, such as a progress bar coming in.
struct Taking {
    std::set<const Node*> changed;
    std::set<const Node*> moved;

    void add(const Taking& other) {
        changed.insert(other.changed.begin(), other.changed.end());
        moved.insert(other.moved.begin(), other.moved.end());
    }
};

// What a gesture changed against the untouched game: outright (the screen, its step, a tool held, a tag, a node gone),
// or else these nodes.
struct Change {
    bool outright = false;
    std::set<const Node*> nodes;

    bool any() const { return outright || !nodes.empty(); }
};

bool is_hint(const Node& node) {
    if (dynamic_cast<const Ghost_Hint*>(&node) || dynamic_cast<const Pointer_Hint*>(&node)) return true;
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    if (!sprite) return false;
    const std::string& image = sprite->image_path();
    return image.ends_with("Hand_indication.png") || image.ends_with("Arrow_Indication.png") ||
           image.ends_with("Round_Indication.png") || image.ends_with("Common_Round.png");
}

Screen_State read_screen(const Game& game) {
    Screen_State state{.scene = director().front(),
                       .step = game.step(),
                       .holding = game.holding(),
                       .resting = {},
                       .moving = {},
                       .tags = {},
                       .marks = {}};
    for (const Node* node : game.all<Node>()) {
        if (dynamic_cast<const Particles*>(node) || Watches_A_Hint(*node)) continue;
        state.tags[node] = node->tag;
        bool of_a_hint = false;
        bool still = true;
        for (const Node* part = node; part; part = part->parent()) {
            of_a_hint = of_a_hint || is_hint(*part);
            still = still && !part->busy();
        }
        if (of_a_hint) continue;
        if (const auto* skeleton = dynamic_cast<const Skeleton*>(node))
            state.marks[node] = static_cast<long>(skeleton->dress());
        if (const auto* bar = dynamic_cast<const ProgressBar*>(node))
            state.marks[node] = std::lround(bar->percent() * 10);
        if (node->busy()) {
            state.moving.insert(node);
            continue;
        }
        Node_State& rest = state.resting[node];
        rest.visible = node->visible;
        rest.opacity = node->opacity;
        rest.scale = {std::lround(node->scale.x * 100), std::lround(node->scale.y * 100)};
        if (const auto* sprite = dynamic_cast<const Sprite*>(node))
            rest.picture = std::hash<std::string>{}(sprite->image_path());
        if (still) rest.on_screen = game.visible_area().meets(node->box_in(game.screen())) ? 1 : 0;
    }
    return state;
}

// ---- The untouched twin ----

// The bytes of a screen state, to pass from the twin's process.
class Wire {
public:
    std::string bytes;

    // A node or a scene goes by its address, which means the same in the twin.
    template <class T>
    void put(const T* address) {
        put(std::bit_cast<std::uintptr_t>(address));
    }
    template <class T>
    T* get_address() {
        return std::bit_cast<T*>(get<std::uintptr_t>());
    }
    template <class T>
    void put(const T& value) {
        static_assert(std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>);
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    template <class T>
    T get() {
        static_assert(std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>);
        if (read_ + sizeof(T) > bytes.size()) throw std::runtime_error("a twin's screen state is cut short");
        T value;
        std::copy_n(bytes.data() + read_, sizeof value, reinterpret_cast<char*>(&value));
        read_ += sizeof value;
        return value;
    }

private:
    std::size_t read_ = 0;
};

std::string to_bytes(const Screen_State& state) {
    Wire wire;
    wire.put(state.scene);
    wire.put(state.step);
    wire.put(state.holding);
    wire.put(state.resting.size());
    for (const auto& [node, rest] : state.resting) wire.put(node), wire.put(rest);
    wire.put(state.moving.size());
    for (const Node* node : state.moving) wire.put(node);
    wire.put(state.tags.size());
    for (const auto& [node, tag] : state.tags) wire.put(node), wire.put(tag);
    wire.put(state.marks.size());
    for (const auto& [node, mark] : state.marks) wire.put(node), wire.put(mark);
    return std::move(wire.bytes);
}

Screen_State from_bytes(std::string bytes) {
    Wire wire;
    wire.bytes = std::move(bytes);
    Screen_State state;
    state.scene = wire.get_address<const Scene>();
    state.step = wire.get<int>();
    state.holding = wire.get<bool>();
    for (auto count = wire.get<std::size_t>(); count > 0; --count) {
        const auto* node = wire.get_address<const Node>();
        state.resting[node] = wire.get<Node_State>();
    }
    for (auto count = wire.get<std::size_t>(); count > 0; --count) state.moving.insert(wire.get_address<const Node>());
    for (auto count = wire.get<std::size_t>(); count > 0; --count) {
        const auto* node = wire.get_address<const Node>();
        state.tags[node] = wire.get<int>();
    }
    for (auto count = wire.get<std::size_t>(); count > 0; --count) {
        const auto* node = wire.get_address<const Node>();
        state.marks[node] = wire.get<long>();
    }
    return state;
}

bool send_all(int socket, const void* data, std::size_t size) {
    for (const char* at = static_cast<const char*>(data); size > 0;) {
        const ssize_t sent = ::send(socket, at, size, MSG_NOSIGNAL);
        if (sent <= 0) return false;
        at += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

bool receive_all(int socket, void* data, std::size_t size) {
    for (char* at = static_cast<char*>(data); size > 0;) {
        const ssize_t got = ::recv(socket, at, size, 0);
        if (got <= 0) return false;
        at += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

// The game as it was when this was made, left in another process for nobody to touch: what the screen does by itself,
// a timer that fires, an animation that ends, a thing that slides in, it does there too. The game is deterministic, so
// what differs from it is what the child's gesture did.
class Twin {
public:
    explicit Twin(Game& game) : at_birth_(read_screen(game)) {
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) throw std::runtime_error("no socket for a twin");
        pid_ = ::fork();
        if (pid_ < 0) throw std::runtime_error("no twin of the game");
        if (pid_ == 0) {
            ::close(ends[0]);
            live_on(game, ends[1]);
        }
        ::close(ends[1]);
        socket_ = ends[0];
    }
    Twin(const Twin&) = delete;
    Twin& operator=(const Twin&) = delete;
    // A twin made later holds this one's socket too, so it is not let go but ended.
    ~Twin() {
        ::close(socket_);
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }

    // The screen as the twin has it at that time of the game's clock.
    Screen_State at(double now) const {
        std::size_t size = 0;
        if (!send_all(socket_, &now, sizeof now) || !receive_all(socket_, &size, sizeof size))
            throw std::runtime_error("the twin of the game has gone");
        std::string bytes(size, '\0');
        if (!receive_all(socket_, bytes.data(), size)) throw std::runtime_error("the twin of the game has gone");
        return from_bytes(std::move(bytes));
    }
    // The nodes that it shares with the game.
    bool born_before(const Node* node) const { return at_birth_.tags.contains(node); }

private:
    // In the twin: goes on to each time asked for, and tells its screen then, until the game lets it go.
    [[noreturn]] static void live_on(Game& game, int socket) {
        game.watcher = nullptr;
        try {
            for (double now = 0; receive_all(socket, &now, sizeof now);) {
                while (game.trace.now + 1e-6 < now) game.frame();
                const std::string bytes = to_bytes(read_screen(game));
                const std::size_t size = bytes.size();
                if (!send_all(socket, &size, sizeof size) || !send_all(socket, bytes.data(), size)) break;
            }
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }

    Screen_State at_birth_;
    pid_t pid_ = -1;
    int socket_ = -1;
};

// ---- A try ----

enum class Wait { Shown, None, Unseen };

// What one try came to, for the loop to read.
struct Try {
    enum class End {
        Followed,        // judged with the tries since the last progress
        Handed_Over,     // a tool taken, and no hint for where it goes: the player carries it
        Missed,          // let go halfway
        Rubbed_In_Vain,  // a rub that took over came to nothing while it went on
        Fault,
    };
    End end = End::Followed;
    std::string fault;
    // The hint followed last, in a chain of those that took over.
    Followed last;
    // As the try began, and, once a tool was taken, by following which hint, as it was then and what the taking
    // changed.
    Screen_State at_start;
    std::optional<Followed> taken_by;
    std::optional<Screen_State> at_take;
    Taking taking;

    // A tap may come to something by taking a tool; a drag or a rub must come to more.
    bool tap_took() const { return last.kind == Hint_Gesture::Kind::Tap && taken_by && taken_by->text == last.text; }
};

class Follower {
public:
    // Hints told as the screen was built count. A screen pushed by another has finished once it is back there.
    Follower(Game& game, const Follow_Options& options, const Scene* pushed_by = nullptr);

    Following run();
    std::string follow_once();
    void count_from(std::size_t line) { first_line_ = line; }

private:
    bool ended() const { return director().front() != scene_ || game_.level_complete() || !game_.activity(); }
    bool ready() const { return !director().changing() && input().enabled() && !PopupOpen; }
    Wait wait_for_hint();
    bool shown(const Node& node) const;
    bool hint_on_screen() const;
    // The newest `hint` line after that one, `off` too.
    std::optional<std::size_t> newest(std::size_t after = 0) const;
    // The hint that stands, told after that line.
    std::optional<Shown_Hint> standing(std::size_t after = 0) const;

    // What counts as progress, all of it: what differs now from the twin, leaving out what the taking of a tool did
    // and what changes by itself. For a part of a try, only what has also changed since the screen was as `since`.
    Change change_since(const Twin& twin, const Taking& ignored, const Screen_State* since = nullptr) const;
    Change difference(const Screen_State& now, const Screen_State& then, const Taking& ignored,
                      const std::function<bool(const Node*)>& known) const;
    // The same, with a change of nodes alone looked at again with nobody touching, and those that change again left
    // out from then on.
    bool came_to_something(const Twin& twin, const Taking& ignored);
    // Waits for something to come of the gesture, for at most that long.
    bool comes_within(const Taking& ignored, double seconds, const Screen_State* since = nullptr);

    void hand_over(Following& result, bool holding);
    // Follows a screen that this one has pushed, until it ends. False if it did not come back.
    bool follow_pushed(Following& result);
    // Why the screen ended as it did, if that was not by finishing.
    std::string wrong_ending() const;

    Try attempt(const Shown_Hint& hint);
    void perform(const Shown_Hint& hint, Try& now, int depth = 0);
    // After each move: a new hint takes over, with the finger where it is. True if one did.
    bool taken_over(const Shown_Hint& hint, Try& now, int depth);
    // Once a tool is in hand: what taking it changed.
    void note_take(Try& now);
    // With a tool carried to the drag's end: a newer hint leads on from there, or something comes of the drag.
    void drag_end(const Shown_Hint& hint, Try& now, int depth);
    void rub(const Shown_Hint& hint, Try& now, int depth, const std::optional<Screen_State>& before);
    bool misses_here() const;
    // Lets go halfway along.
    void miss(const Shown_Hint& hint, Try& now);
    void lift();

    Game& game_;
    const Follow_Options& options_;
    const Scene* scene_;
    const Scene* pushed_by_;
    const std::string name_;
    int step_ = 0;  // as last seen
    std::size_t first_line_ = 0;
    bool finger_down_ = false;
    bool turns_at_once_ = false;
    // The game as it was when something last came of a try, left untouched since, and what taking a tool changed in
    // the tries since then.
    std::unique_ptr<Twin> since_progress_;
    Taking taken_since_progress_;
    // The steps where the finger has let go halfway.
    std::set<std::pair<std::string, int>> missed_;
    // Nodes at rest that have been seen to change by themselves: they count no more.
    std::set<const Node*> restless_;
};

Follower::Follower(Game& game, const Follow_Options& options, const Scene* pushed_by)
    : game_(game),
      options_(options),
      scene_(director().front()),
      pushed_by_(pushed_by),
      name_(game.screen_name()),
      turns_at_once_(options.turns_at_once) {
    const auto& lines = game_.trace.lines();
    for (std::size_t i = lines.size(); i > 0; --i) {
        if (lines[i - 1].kind == "scene") {
            first_line_ = i - 1;
            break;
        }
    }
}

bool Follower::shown(const Node& node) const {
    for (const Node* part = &node; part; part = part->parent()) {
        if (!part->visible || part->scale.x == 0 || part->scale.y == 0) return false;
    }
    if (node.opacity == 0 && dynamic_cast<const Sprite*>(&node)) return false;
    // Some of it is on the screen: a hand at its edge shows its finger.
    return game_.visible_area().meets(node.box_in(game_.screen()));
}

bool Follower::hint_on_screen() const {
    bool any = false;
    for (const Node* node : game_.all<Node>()) any = any || (is_hint(*node) && shown(*node));
    return any;
}

std::optional<std::size_t> Follower::newest(std::size_t after) const {
    const auto& lines = game_.trace.lines();
    for (std::size_t i = lines.size(); i > std::max(first_line_, after); --i) {
        if (lines[i - 1].kind == "hint") return i;
    }
    return std::nullopt;
}

std::optional<Shown_Hint> Follower::standing(std::size_t after) const {
    const auto line = newest(after);
    if (!line) return std::nullopt;
    return parse(*line, game_.trace.lines()[*line - 1].text);  // nothing for `off`
}

// ---- Progress ----

Change Follower::change_since(const Twin& twin, const Taking& ignored, const Screen_State* since) const {
    const Screen_State now = read_screen(game_);
    Change change = difference(now, twin.at(hint_check("twin") ? game_.trace.now : 0), ignored,
                               [&](const Node* node) { return twin.born_before(node); });
    if (!since) return change;
    const Change lately =
        difference(now, *since, ignored, [&](const Node* node) { return since->tags.contains(node); });
    change.outright = change.outright && lately.outright;
    std::erase_if(change.nodes, [&](const Node* node) { return !lately.nodes.contains(node); });
    return change;
}

// A thing at rest in both counts where it shows otherwise than it did; a thing that moved, once it has stopped and
// hidden. An animation, a loop or a walk runs as actions and does not count, nor what comes and goes meanwhile, such
// as bubbles and bursts, nor anything made since.
Change Follower::difference(const Screen_State& now, const Screen_State& untouched, const Taking& ignored,
                            const std::function<bool(const Node*)>& known) const {
    Change change;
    change.outright = now.scene != untouched.scene || now.step != untouched.step || now.holding != untouched.holding;
    for (const auto& [node, tag] : untouched.tags) {
        if (ignored.changed.contains(node) || !known(node)) continue;
        const auto is = now.tags.find(node);
        const bool gone = is == now.tags.end() && untouched.resting.contains(node);
        change.outright = change.outright || gone || (is != now.tags.end() && is->second != tag);
    }
    for (const auto& [node, state] : now.resting) {
        if (restless_.contains(node) || ignored.changed.contains(node) || !known(node)) continue;
        const auto was = untouched.resting.find(node);
        if (was == untouched.resting.end()) {
            if (untouched.moving.contains(node) && state.hidden()) change.nodes.insert(node);
            continue;
        }
        Node_State then = was->second;
        if (ignored.moved.contains(node)) then.on_screen = -1;
        if (then != state) change.nodes.insert(node);
    }
    for (const auto& [node, mark] : now.marks) {
        const auto was = untouched.marks.find(node);
        if (was != untouched.marks.end() && was->second != mark && !restless_.contains(node) &&
            !ignored.changed.contains(node))
            change.nodes.insert(node);
    }
    return change;
}

bool Follower::came_to_something(const Twin& twin, const Taking& ignored) {
    const Change change = change_since(twin, ignored);
    if (change.outright || change.nodes.empty()) return change.outright;
    // What changes again while nobody touches the screen changes by itself, and as the twin's draws of chance go
    // their own way.
    Screen_State last = read_screen(game_);
    for (int look = 0; look < Looks && !ended(); ++look) {
        game_.wait(Look_Apart);
        const Screen_State next = read_screen(game_);
        for (const Node* node : change.nodes) {
            const auto was = last.resting.find(node);
            const auto is = next.resting.find(node);
            const bool rest_moved = was != last.resting.end() && is != next.resting.end() && was->second != is->second;
            const auto had = last.marks.find(node);
            const auto has = next.marks.find(node);
            const bool mark_moved = had != last.marks.end() && has != next.marks.end() && had->second != has->second;
            if (rest_moved || mark_moved) restless_.insert(node);
        }
        last = next;
    }
    return std::ranges::any_of(change.nodes, [&](const Node* node) { return !restless_.contains(node); });
}

bool Follower::comes_within(const Taking& ignored, double seconds, const Screen_State* since) {
    for (double waited = 0;; waited += Glance) {
        if (ended() || change_since(*since_progress_, ignored, since).any()) return true;
        if (waited >= seconds) return false;
        game_.wait_until([&] { return ended(); }, Glance);
    }
}

// ---- Gestures ----

void Follower::lift() {
    if (finger_down_) game_.up();
    finger_down_ = false;
}

bool Follower::taken_over(const Shown_Hint& hint, Try& now, int depth) {
    if (depth >= Deepest_Chain) return false;
    const auto newer = standing(hint.line);
    if (!newer) return false;
    // Held still, the finger waits for the new hint to show.
    game_.wait_until([&] { return ended() || hint_on_screen(); }, Hint_Wait);
    if (ended()) return true;
    perform(*newer, now, depth + 1);
    return true;
}

void Follower::note_take(Try& now) {
    if (now.taken_by || !game_.holding()) return;
    const Screen_State taken = read_screen(game_);
    now.taken_by = now.last;
    now.at_take = taken;
    now.taking = {};
    for (const auto& [node, tag] : now.at_start.tags) {
        const auto is = taken.tags.find(node);
        if (is != taken.tags.end() && is->second != tag) now.taking.changed.insert(node);
    }
    for (const Node* node : game_.all<Node>()) {
        for (const Node* part = node; part; part = part->parent()) {
            if (dynamic_cast<const Held_Tool*>(part)) now.taking.changed.insert(node);
        }
    }
    for (const Node* node : taken.moving) {
        if (now.at_start.resting.contains(node)) now.taking.moved.insert(node);
    }
}

bool Follower::misses_here() const {
    return options_.misses && !missed_.contains({name_, game_.step()});
}

void Follower::miss(const Shown_Hint& hint, Try& now) {
    float length = 0;
    for (std::size_t i = 1; i < hint.path.size(); ++i) length += distance(hint.path[i - 1], hint.path[i]);
    float left = length / 2;
    for (std::size_t i = 1; i < hint.path.size() && left > 0; ++i) {
        const float leg = distance(hint.path[i - 1], hint.path[i]);
        const float share = std::min(1.0F, left / std::max(leg, 1e-3F));
        game_.slide(hint.path[i - 1] + (hint.path[i] - hint.path[i - 1]) * share, 15);
        if (ended()) return;
        left -= leg;
    }
    missed_.insert({name_, game_.step()});
    now.end = Try::End::Missed;
    lift();
}

void Follower::drag_end(const Shown_Hint& hint, Try& now, int depth) {
    const auto newer = standing(hint.line);
    if (!newer) return lift();  // judged with the tries
    const Vec2 end = hint.path.back();
    // The newer hint leads on from where the drag ended, or something has come of the drag by the end of a moment's
    // rest, or it does once the finger lets go.
    if (passes_near(*newer, end) || options_.drags_led_elsewhere.contains({name_, game_.step()}) ||
        comes_within(now.taking, Drag_Rest, &*now.at_take)) {
        if (!ended()) taken_over(hint, now, depth);
        return;
    }
    lift();
    Taking ignored = taken_since_progress_;
    ignored.add(now.taking);
    if (comes_within(ignored, After_Drop) || !hint_check("drag-end-leads-on")) return;
    now.end = Try::End::Fault;
    now.fault = fmt::format(
        "{} step {}: `hint {}` ends at ({:.0f}, {:.0f}), where nothing comes of it, and `hint {}`, "
        "told along it, leads on from elsewhere",
        name_, game_.step(), hint.text, end.x, end.y, newer->text);
}

// Round and round, while the hint stands. One that takes over from a hint that came to something is judged by what it
// does itself, since the screen was as `before`, on the finger's way to it too.
void Follower::rub(const Shown_Hint& hint, Try& now, int depth, const std::optional<Screen_State>& before) {
    const std::vector<Vec2> round = rub_round(hint);
    const double began = game_.trace.now;
    for (std::size_t i = 1;; ++i) {
        const double rubbed = game_.trace.now - began;
        if (rubbed >= Longest_Rub || (rubbed >= Shortest_Rub && !standing())) break;
        game_.slide(round[i % round.size()], 15);
        if (ended()) return;
        note_take(now);
        if (taken_over(hint, now, depth)) return;
    }
    if (before && !comes_within(now.taking, Rub_Settles, &*before)) now.end = Try::End::Rubbed_In_Vain;
}

void Follower::perform(const Shown_Hint& hint, Try& now, int depth) {
    now.last = {.text = hint.text, .kind = hint.kind, .step = game_.step()};
    const std::optional<Screen_State> before_rub =
        depth > 0 && hint.kind == Hint_Gesture::Kind::Rub ? std::optional(read_screen(game_)) : std::nullopt;
    const bool carrying = finger_down_;
    if (finger_down_) {
        game_.slide(hint.path.front(), 15);
    } else {
        game_.down(hint.path.front());
        finger_down_ = true;
    }
    if (ended()) return;
    note_take(now);
    const bool with_tool = hint.kind == Hint_Gesture::Kind::Drag && game_.holding();
    // A tool carried along a drag goes to the drag's end before any hint told meanwhile takes over, unless the child
    // turns to what shows now.
    const bool to_the_end = with_tool && !turns_at_once_;
    if (!to_the_end && taken_over(hint, now, depth)) return;

    switch (hint.kind) {
        case Hint_Gesture::Kind::Tap:
            // A tool taken, and its hint gone with nothing to show where it goes: that part of the step has no hint.
            if (!carrying && game_.holding()) {
                game_.wait_until([&] { return ended() || newest(hint.line); }, Holding_Wait);
                if (ended() || taken_over(hint, now, depth)) return;
                if (!standing()) {
                    lift();
                    now.end = Try::End::Handed_Over;
                    return;
                }
            }
            break;
        case Hint_Gesture::Kind::Drag:
            if (with_tool && misses_here()) return miss(hint, now);
            for (std::size_t i = 1; i < hint.path.size(); ++i) {
                game_.slide(hint.path[i], 30);
                if (ended()) return;
                note_take(now);
                if (!to_the_end && taken_over(hint, now, depth)) return;
            }
            if (to_the_end && game_.holding()) return drag_end(hint, now, depth);
            break;
        case Hint_Gesture::Kind::Rub:
            rub(hint, now, depth, before_rub);
            if (ended()) return;
            break;
    }
    lift();
}

Try Follower::attempt(const Shown_Hint& hint) {
    Try now;
    now.at_start = read_screen(game_);
    perform(hint, now);
    lift();
    return now;
}

// ---- The loop ----

Wait Follower::wait_for_hint() {
    const auto seen = [&] { return ended() || (ready() && standing() && hint_on_screen()); };
    if (game_.wait_until(seen, newest() ? Hint_Wait : First_Hint_Wait)) return Wait::Shown;
    if (!standing()) return Wait::None;
    if (game_.wait_until(seen, Unseen_Wait)) return Wait::Shown;
    return standing() ? Wait::Unseen : Wait::None;
}

std::string Follower::follow_once() {
    turns_at_once_ = true;
    if (wait_for_hint() != Wait::Shown || ended()) return {};
    const Shown_Hint hint = *standing();
    since_progress_ = std::make_unique<Twin>(game_);
    attempt(hint);
    return hint.text;
}

void Follower::hand_over(Following& result, bool holding) {
    Unhinted here{.screen = game_.screen_name(), .step = game_.step(), .holding = holding};
    const bool misses = misses_here();
    int carried = 0;
    // What the player takes, and the child who misses lets go of it halfway.
    game_.play_one_turn([&] {
        if (game_.holding() && here.took.empty()) {
            for (const Held_Tool* tool : game_.all<Held_Tool>()) {
                if (tool->visible) here.took = tool->image_path().substr(tool->image_path().rfind('/') + 1);
            }
        }
        return misses && game_.holding() && ++carried > Halfway_Carry;
    });
    if (carried > Halfway_Carry) missed_.insert({name_, here.step});
    ++result.unhinted[here];
}

bool Follower::follow_pushed(Following& result) {
    const std::string pushed = game_.screen_name();
    if (hint_check("pushed-a-menu") && !game_.activity()) {
        result.fault = fmt::format("{} step {}: pushed the menu {}", name_, step_, pushed);
        return false;
    }
    const Following over = Follower(game_, options_, scene_).run();
    for (const auto& [step, gestures] : over.unhinted) result.unhinted[step] += gestures;
    result.fault = over.fault;
    if (hint_check("never-came-back") && result.fault.empty() && director().front() != scene_) {
        result.fault = fmt::format("{} step {}: pushed {}, which never came back", name_, step_, pushed);
    }
    return result.fault.empty();
}

std::string Follower::wrong_ending() const {
    if (game_.level_complete() || (pushed_by_ && director().front() == pushed_by_)) return {};
    if (!director().front()) return fmt::format("{} step {}: the game quit", name_, step_);
    const auto& screens = known_screens();
    const auto own = screens.find(name_);
    const auto next = screens.find(game_.screen_name());
    if (game_.activity() && own != screens.end() && next != screens.end() && next->second.mode == own->second.mode &&
        next->second.level == own->second.level) {
        return {};  // the level's next screen, or the one that pushed this
    }
    return fmt::format("{} step {}: left for {}{}", name_, step_, game_.activity() ? "" : "the menu ",
                       game_.screen_name());
}

Following Follower::run() {
    Following result;
    double give_up = game_.trace.now + Patience;
    // The hints followed since the last progress, the last of each try, and whether one has been since the last look.
    std::vector<Followed> in_vain;
    bool tried = false;
    const auto afresh = [&] {
        since_progress_.reset();
        taken_since_progress_ = {};
        in_vain.clear();
        tried = false;
    };
    const auto nothing_came = [&](const char* how) {
        const bool same =
            std::ranges::all_of(in_vain, [&](const Followed& one) { return one.text == in_vain[0].text; });
        return fmt::format("{} step {}: `hint {}` {}{}, and nothing came of it{}", name_, in_vain.back().step,
                           in_vain.back().text,
                           same ? "was followed" : "and the hints before it were each followed once,",
                           in_vain.size() > 1 ? fmt::format(" {} times in a row", in_vain.size()) : "", how);
    };

    while (result.fault.empty()) {
        if (ended()) {
            if (director().front() == scene_ || !director().keeps(*scene_)) break;
            since_progress_.reset();  // the twin would cover a screen that it never pushes
            const double pushed_at = game_.trace.now;
            if (!follow_pushed(result)) break;
            give_up += game_.trace.now - pushed_at;
            afresh();
            continue;
        }
        step_ = game_.step();
        if (hint_check("patience") && game_.trace.now >= give_up) {
            result.fault = fmt::format("{} did not end in 20 minutes, at step {}", name_, step_);
            break;
        }
        const Wait hinted = wait_for_hint();
        if (ended()) continue;
        if (hint_check("unseen") && hinted == Wait::Unseen) {
            result.fault = fmt::format("{} step {}: `hint {}` stands, and has not shown for {} s", name_, game_.step(),
                                       standing()->text, Hint_Wait + Unseen_Wait);
            break;
        }
        // Once a hint shows after a try, or none stands: whether something came of the tries since the last that did.
        if (!since_progress_ || tried || (hinted == Wait::None && !in_vain.empty())) {
            if (since_progress_ && came_to_something(*since_progress_, taken_since_progress_)) afresh();
            tried = false;
            if (hint_check("nothing-came") && std::ssize(in_vain) >= Tries) {
                result.fault = nothing_came("");
                break;
            }
            if (ended()) continue;
            if (!since_progress_) since_progress_ = std::make_unique<Twin>(game_);
        }
        if (hinted == Wait::None) {
            // The player takes over only once what the child has followed has come to something.
            if (hint_check("led-to-nothing") && !in_vain.empty()) {
                result.fault = nothing_came(", and then it went");
                break;
            }
            hand_over(result, false);
            afresh();
            continue;
        }
        if (!ready() || !standing() || !hint_on_screen()) continue;  // it may have gone while a change was looked at

        const Try done = attempt(*standing());
        switch (done.end) {
            case Try::End::Fault: result.fault = done.fault; continue;
            case Try::End::Handed_Over:
                game_.wait(1);  // for the tool to fly home, so that the player can take it
                hand_over(result, true);
                afresh();
                continue;
            case Try::End::Missed: afresh(); continue;
            case Try::End::Rubbed_In_Vain:
                // What the hints before it did is where the next try starts from.
                in_vain.push_back(done.last);
                since_progress_.reset();
                taken_since_progress_ = {};
                game_.wait(After_Nothing);
                continue;
            case Try::End::Followed:
                in_vain.push_back(done.last);
                tried = true;
                if (!done.tap_took()) taken_since_progress_.add(done.taking);
                game_.wait(in_vain.size() > 1 ? After_Nothing : After_Progress);
                continue;
        }
    }
    game_.lift_all();
    if (hint_check("wrong-ending") && result.fault.empty()) result.fault = wrong_ending();
    return result;
}

}  // namespace

float distance_to(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    const float length = way.x * way.x + way.y * way.y;
    const float share =
        length > 0 ? std::clamp(((point.x - from.x) * way.x + (point.y - from.y) * way.y) / length, 0.0F, 1.0F) : 0;
    return distance(point, from + way * share);
}

Following follow_hints(Game& game, const Follow_Options& options) {
    return Follower(game, options).run();
}

std::string follow_next_hint(Game& game, std::size_t since) {
    const Follow_Options options;
    Follower follower(game, options);
    follower.count_from(since);
    return follower.follow_once();
}

}  // namespace harness
