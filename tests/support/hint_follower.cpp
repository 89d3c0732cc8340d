#include "support/hint_follower.h"

#include <fmt/core.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <numbers>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>

#include "shell/Hint_Gesture.h"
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
// How long a child waits, untouched, at a step that it is first left to do by itself, for a hint that may come after
// all: one that comes only then has left it with nothing to follow meanwhile.
constexpr double Long_Wait = 60;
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
// A child who sees nothing come of a try waits a little before the next, and longer after several.
constexpr double After_Progress = 0.2;
constexpr double After_Nothing = 1.5;
// What changes by itself is told by the twin's looks this far apart, over the last moments before it is asked.
constexpr double Look_Apart = 0.25;
constexpr double Restless_Span = 1;
// How often a child who waits for something to come of a gesture looks: each look asks the twin.
constexpr double Glance = 0.1;
// A drag with a tool that a newer hint does not lead on from comes to something with the finger held this long, or
// within a while of letting go.
constexpr double Drag_Rest = 0.5;
constexpr double After_Drop = 1.5;
// Frames of a player's carry after which a child who misses lets go: at once, for a tall thing such as a glass is
// already where it goes after a few.
constexpr int Carried_Before_A_Miss = 1;
// How near to where a drag ended a hint that leads on from there passes.
constexpr float Fingertip = 20;
// A hint that first shows while touches are off, or before what it shows can be taken, must be takeable this soon.
constexpr double Quick_Grace = 0.5;
// How long what a try begun then sets going may take to show.
constexpr double Quick_Judged = 2;
// How long a child who goes at the hand's pace watches it first, at most, and for how many frames of its moving.
constexpr double Watch_Hand = 5;
constexpr int Moving_Frames = 30;
// A picture that goes further than this in a frame was put there, not moved.
constexpr float Leap = 60;
// The moves of a leg of a rub, and of a drag, at the follower's own pace.
constexpr int Rub_Moves = 15;
constexpr int Drag_Moves = 30;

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
    // Where the finger went, if not on the hint's points.
    std::string landed{};
};

// ---- What a child can change ----

// A node, by its serial, which means the same in a twin of the game for every node that was there when it was made,
// and which no node made since takes over.
using Node_Id = std::uint64_t;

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

// The screen at one moment, as far as a child's gesture can change it.
struct Screen_State {
    Node_Id scene = 0;
    int step = 0;
    bool holding = false;
    std::map<Node_Id, Node_State> resting;  // the nodes that nothing runs on
    std::set<Node_Id> moving;               // and those that something does
    std::map<Node_Id, int> tags;            // of all, for only a screen's code sets them
    // What a skeleton wears and how full a bar is, moving or not: its animations and walks leave those alone.
    std::map<Node_Id, long> marks;
    // In a twin's answer: the nodes that changed by themselves, there, in the moments before.
    std::set<Node_Id> restless;
};

// What taking a tool changed that is no progress by itself: the tool in the hand, the tags that its taking set, and
// the places of what began to move as it was taken, such as a progress bar coming in.
struct Taking {
    std::set<Node_Id> changed;
    std::set<Node_Id> moved;

    void add(const Taking& other) {
        changed.insert(other.changed.begin(), other.changed.end());
        moved.insert(other.moved.begin(), other.moved.end());
    }
};

// What a gesture changed against the untouched game: outright (the screen, its step, a tool held, a tag, a node gone),
// or else these nodes.
struct Change {
    bool outright = false;
    std::set<Node_Id> nodes;

    bool any() const { return outright || !nodes.empty(); }
};

// The pictures of the hints told, those of earlier hints too, but not what an `End_Hint` has made something else: the
// nodes that `Tell_Hint` put its watch on. What they hold is of a hint too.
std::set<const Node*> hint_pictures(const Game& game) {
    std::set<const Node*> pictures;
    for (const Node* node : game.all<Node>()) {
        if (Watches_A_Hint(*node) && node->parent()) pictures.insert(node->parent());
    }
    return pictures;
}

bool of_a_hint(const Node& node, const std::set<const Node*>& pictures) {
    for (const Node* part = &node; part; part = part->parent()) {
        if (pictures.contains(part)) return true;
    }
    return false;
}

Screen_State read_screen(const Game& game) {
    const Scene* scene = director().front();
    Screen_State state{.scene = scene ? scene->serial() : 0,
                       .step = game.step(),
                       .holding = game.holding(),
                       .resting = {},
                       .moving = {},
                       .tags = {},
                       .marks = {},
                       .restless = {}};
    const std::set<const Node*> hints = hint_pictures(game);
    for (const Node* node : game.all<Node>()) {
        if (dynamic_cast<const Particles*>(node) || Watches_A_Hint(*node)) continue;
        const Node_Id id = node->serial();
        state.tags[id] = node->tag;
        if (of_a_hint(*node, hints)) continue;
        bool still = true;
        for (const Node* part = node; part; part = part->parent()) still = still && !part->busy();
        if (const auto* skeleton = dynamic_cast<const Skeleton*>(node))
            state.marks[id] = static_cast<long>(skeleton->dress());
        if (const auto* bar = dynamic_cast<const ProgressBar*>(node))
            state.marks[id] = std::lround(bar->percent() * 10);
        if (node->busy()) {
            state.moving.insert(id);
            continue;
        }
        Node_State& rest = state.resting[id];
        rest.visible = node->visible;
        rest.opacity = node->opacity;
        rest.scale = {std::lround(node->scale.x * 100), std::lround(node->scale.y * 100)};
        if (const auto* sprite = dynamic_cast<const Sprite*>(node))
            rest.picture = std::hash<std::string>{}(sprite->image_path());
        if (still) rest.on_screen = game.visible_area().meets(node->box_in(game.screen())) ? 1 : 0;
    }
    return state;
}

// The nodes at rest, or marked, in both, that show otherwise in the second.
std::set<Node_Id> changed_between(const Screen_State& before, const Screen_State& after) {
    std::set<Node_Id> changed;
    for (const auto& [id, rest] : after.resting) {
        const auto was = before.resting.find(id);
        if (was != before.resting.end() && was->second != rest) changed.insert(id);
    }
    for (const auto& [id, mark] : after.marks) {
        const auto was = before.marks.find(id);
        if (was != before.marks.end() && was->second != mark) changed.insert(id);
    }
    return changed;
}

// ---- The untouched twin ----

// The bytes of a screen state, to pass from the twin's process.
class Wire {
public:
    std::string bytes;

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
    for (const auto& [id, rest] : state.resting) wire.put(id), wire.put(rest);
    wire.put(state.moving.size());
    for (const Node_Id id : state.moving) wire.put(id);
    wire.put(state.tags.size());
    for (const auto& [id, tag] : state.tags) wire.put(id), wire.put(tag);
    wire.put(state.marks.size());
    for (const auto& [id, mark] : state.marks) wire.put(id), wire.put(mark);
    wire.put(state.restless.size());
    for (const Node_Id id : state.restless) wire.put(id);
    return std::move(wire.bytes);
}

Screen_State from_bytes(std::string bytes) {
    Wire wire;
    wire.bytes = std::move(bytes);
    Screen_State state;
    state.scene = wire.get<Node_Id>();
    state.step = wire.get<int>();
    state.holding = wire.get<bool>();
    for (auto count = wire.get<std::size_t>(); count > 0; --count) {
        const auto id = wire.get<Node_Id>();
        state.resting[id] = wire.get<Node_State>();
    }
    for (auto count = wire.get<std::size_t>(); count > 0; --count) state.moving.insert(wire.get<Node_Id>());
    for (auto count = wire.get<std::size_t>(); count > 0; --count) {
        const auto id = wire.get<Node_Id>();
        state.tags[id] = wire.get<int>();
    }
    for (auto count = wire.get<std::size_t>(); count > 0; --count) {
        const auto id = wire.get<Node_Id>();
        state.marks[id] = wire.get<long>();
    }
    for (auto count = wire.get<std::size_t>(); count > 0; --count) state.restless.insert(wire.get<Node_Id>());
    return state;
}

// One end of a socket, closed when it goes.
class Socket {
public:
    Socket() = default;
    explicit Socket(int end) : end_(end) {}
    Socket(Socket&& other) noexcept : end_(std::exchange(other.end_, -1)) {}
    Socket& operator=(Socket&& other) noexcept {
        std::swap(end_, other.end_);
        return *this;
    }
    ~Socket() {
        if (end_ >= 0) ::close(end_);
    }
    int end() const { return end_; }

private:
    int end_ = -1;
};

bool send_all(int socket, const void* data, std::size_t size) {
    for (const char* at = static_cast<const char*>(data); size > 0;) {
        const ssize_t sent = ::send(socket, at, size, MSG_NOSIGNAL);
        if (sent <= 0) return false;
        at += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

enum class Received { All, Ended, Late };

// Waits for the bytes until the deadline, or for ever without one.
Received receive_all(int socket, void* data, std::size_t size,
                     std::optional<std::chrono::steady_clock::time_point> deadline = std::nullopt) {
    for (char* at = static_cast<char*>(data); size > 0;) {
        if (deadline) {
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
            pollfd ready{.fd = socket, .events = POLLIN, .revents = 0};
            const int polled = left.count() > 0 ? ::poll(&ready, 1, static_cast<int>(left.count())) : 0;
            if (polled < 0 && errno == EINTR) continue;
            if (polled == 0) return Received::Late;
            if (polled < 0) return Received::Ended;
        }
        const ssize_t got = ::recv(socket, at, size, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return Received::Ended;
        at += got;
        size -= static_cast<std::size_t>(got);
    }
    return Received::All;
}

// A twin that could not be made, did not answer in time, or ended: how, for the fault that names it.
struct Twin_Lost : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The game as it was when this was made, left in another process for nobody to touch: what the screen does by itself,
// a timer that fires, an animation that ends, a thing that slides in, it does there too. The game is deterministic, so
// what differs from it is what the child's gesture did. The process is forked at the last moment at which the game
// is still as it was: before the first try touches it, or when first asked.
class Twin {
public:
    Twin(Game& game, double answers_within) : game_(game), answers_within_(answers_within) {}
    Twin(const Twin&) = delete;
    Twin& operator=(const Twin&) = delete;
    // A twin made later holds this one's socket too, so it is not let go but ended.
    ~Twin() {
        if (pid_ > 0) ::kill(pid_, SIGKILL);
        reap();
    }

    // Before anything touches the game.
    void make();
    // The screen as the twin has it at that time of the game's clock.
    Screen_State at(double now);
    // The nodes that it shares with the game.
    bool born_before(Node_Id node) const { return at_birth_ && at_birth_->tags.contains(node); }

private:
    // In the twin: goes on to each time asked for, and tells its screen then, until the game lets it go.
    [[noreturn]] static void live_on(Game& game, int socket);
    // Waits for the twin's end, and tells how it came.
    std::string ended_how();
    void reap() {
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    [[noreturn]] void lost(const std::string& how) {
        lost_ = how;
        throw Twin_Lost("the twin of the game " + how);
    }

    Game& game_;
    double answers_within_;
    std::optional<Screen_State> at_birth_;
    Socket socket_;
    pid_t pid_ = -1;
    std::string lost_;
};

void Twin::make() {
    if (!lost_.empty()) lost(lost_);
    if (at_birth_) return;
    at_birth_ = read_screen(game_);
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        lost(fmt::format("could not be made: no socket ({})", std::strerror(errno)));
    Socket ours(ends[0]);
    Socket theirs(ends[1]);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) lost(fmt::format("could not be made: no process ({})", std::strerror(errno)));
    if (pid == 0) {
        // It goes with the process that asks it, even one killed outright, which had died if that is no longer its
        // parent.
        if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent) ::_exit(2);
        ours = Socket();
        live_on(game_, theirs.end());
    }
    pid_ = pid;
    socket_ = std::move(ours);
}

Screen_State Twin::at(double now) {
    make();
    if (!lost_.empty()) lost(lost_);
    const auto deadline =
        std::chrono::steady_clock::now() +
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(answers_within_));
    std::size_t size = 0;
    Received got = send_all(socket_.end(), &now, sizeof now) ? receive_all(socket_.end(), &size, sizeof size, deadline)
                                                             : Received::Ended;
    std::string bytes;
    if (got == Received::All) {
        bytes.resize(size);
        got = receive_all(socket_.end(), bytes.data(), size, deadline);
    }
    if (got == Received::Late) {
        ::kill(pid_, SIGKILL);
        reap();
        lost(fmt::format("did not answer in {:g} s", answers_within_));
    }
    if (got == Received::Ended) lost(ended_how());
    return from_bytes(std::move(bytes));
}

std::string Twin::ended_how() {
    int status = 0;
    const pid_t pid = std::exchange(pid_, -1);
    if (::waitpid(pid, &status, 0) != pid) return "ended";
    if (WIFEXITED(status)) return fmt::format("exited with status {}", WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return fmt::format("was killed by signal {} ({})", WTERMSIG(status), strsignal(WTERMSIG(status)));
    return "ended";
}

void Twin::live_on(Game& game, int socket) {
    game.watcher = nullptr;
    // The looks of the last moments, at their times, to tell what changes there by itself.
    std::deque<std::pair<double, Screen_State>> looks;
    double next_look = 0;
    try {
        for (double now = 0; receive_all(socket, &now, sizeof now) == Received::All;) {
            while (game.trace.now + 1e-6 < now) {
                game.frame();
                if (game.trace.now + 1e-6 >= std::max(next_look, now - Restless_Span)) {
                    looks.emplace_back(game.trace.now, read_screen(game));
                    next_look = game.trace.now + Look_Apart;
                }
            }
            while (!looks.empty() && looks.front().first + Restless_Span + 1e-6 < now) looks.pop_front();
            Screen_State state = read_screen(game);
            for (std::size_t i = 0; i < looks.size(); ++i) {
                const Screen_State& next = i + 1 < looks.size() ? looks[i + 1].second : state;
                state.restless.merge(changed_between(looks[i].second, next));
            }
            const std::string bytes = to_bytes(state);
            const std::size_t size = bytes.size();
            if (!send_all(socket, &size, sizeof size) || !send_all(socket, bytes.data(), size)) break;
        }
    } catch (...) {
        ::_exit(1);
    }
    ::_exit(0);
}
// A copy of the game in another process, made as a hint first shows and left untouched, that answers one question
// when asked, such as whether a try begun a moment later comes to something.
class Probe {
public:
    Probe(const std::function<bool()>& question, double answers_within) : answers_within_(answers_within) {
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            throw Twin_Lost(fmt::format("a probe of the game could not be made: no socket ({})", std::strerror(errno)));
        Socket ours(ends[0]);
        Socket theirs(ends[1]);
        const pid_t parent = ::getpid();
        const pid_t pid = ::fork();
        if (pid < 0)
            throw Twin_Lost(
                fmt::format("a probe of the game could not be made: no process ({})", std::strerror(errno)));
        if (pid == 0) {
            // It goes with the process that asks it, as the twin does.
            if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent) ::_exit(2);
            ours = Socket();
            char asked = 0;
            try {
                if (receive_all(theirs.end(), &asked, 1) != Received::All) ::_exit(0);
                const char answer = question() ? 1 : 0;
                send_all(theirs.end(), &answer, 1);
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        pid_ = pid;
        socket_ = std::move(ours);
    }
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;
    ~Probe() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }

    bool answer() const {
        const char ask = 1;
        char answer = 0;
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                   std::chrono::duration<double>(answers_within_));
        const Received got =
            send_all(socket_.end(), &ask, 1) ? receive_all(socket_.end(), &answer, 1, deadline) : Received::Ended;
        if (got != Received::All)
            throw Twin_Lost(got == Received::Late ? "the probe of a quick try did not answer in time"
                                                  : "the probe of a quick try ended without an answer");
        return answer != 0;
    }

private:
    double answers_within_;
    Socket socket_;
    pid_t pid_ = -1;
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

// The run of tries since something last came of one.
struct Since_Progress {
    // The game as it was then, forked as the first try begins or when first asked.
    std::unique_ptr<Twin> untouched;
    // What taking a tool changed in these tries.
    Taking taken;
    // The hint that each followed last.
    std::vector<Followed> tried;
    // Whether one has been made since they were last judged.
    bool unjudged = false;

    // What the tries so far did is where the next starts from.
    void start_from_here() {
        untouched.reset();
        taken = {};
    }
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

    // The game as it was when something last came of a try, left untouched since.
    Twin& untouched();
    // Whether the tries since the last progress came to something by now, as `progress` judges against the twin; for
    // a part of a try, what it did since the screen was as `since`. What the twin saw change by itself is left out
    // from then on.
    bool came_to_something(const Taking& ignored, const Screen_State* since = nullptr);
    // Waits for something to come of the gesture, for at most that long.
    bool comes_within(const Taking& ignored, double seconds, const Screen_State* since = nullptr);

    // The loop, until the screen ends or there is a fault.
    void follow(Following& result);
    // The player's gesture, or the part of it that takes what no hint showed, after which the child goes on: a try,
    // judged as its own would be.
    std::optional<Try> hand_over(Following& result, bool holding);
    // With a tool just taken, and no hint for where it goes: the first time at a step, the finger holds it still for
    // one. A hint that shows only after longer than a step's own may take is a fault.
    void hold_still(std::size_t after, double taken_at, Try& now);
    std::string hint_after_long_wait(Following& result, double waited_from);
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
    void rub(const Shown_Hint& hint, Try& now, int depth, const std::optional<Screen_State>& before, float pace);
    bool misses_here() const;
    // Lets go halfway along.
    void miss(const Shown_Hint& hint, Try& now);
    void lift();

    // Where the finger lands for that point of the hint.
    Vec2 landing(const Shown_Hint& hint, std::size_t index, Vec2 point) const;
    // The picture of the hint told last.
    const Node* hint_picture() const;
    // How far the hint's picture goes in a frame, watched first if it is not known yet; 0 for the follower's own pace.
    float pace_of(const Shown_Hint& hint);
    // How many moves the finger takes from where it is to there, at that pace or with its own number.
    int moves_to(Vec2 to, float pace, int own) const;

    // The first try at each hint that a quick child makes on the frame on which the hint first shows.
    struct Quick {
        std::size_t line = 0;
        std::string text;
        int step = 0;
        double shown_at = 0;
        bool touches_off = false;
        // The game as it was when the hint showed, asked whether a try begun a grace later comes to something.
        std::unique_ptr<Probe> probe;
        std::optional<double> tried_at{};
        bool first_of_run = false;  // no try in vain before it
    };
    // A hint stands that the quick child has not tried yet.
    bool quick_due() const;
    bool quick_pending() const;
    void begin_quick();
    // In the probe.
    bool takeable_later(const std::string& text, double shown_at);
    // Once the quick try has been judged: the fault, if it came to nothing and a try begun a grace after the hint
    // showed would come to nothing too. `forgive` says that its try in vain does not count.
    std::string judge_quick(Following& result, bool came, bool& forgive);
    // A child who waits after a try, and a quick one who goes at once when a new hint shows.
    void pause(double seconds);

    Game& game_;
    const Follow_Options& options_;
    const Scene* scene_;
    const Scene* pushed_by_;
    const std::string name_;
    int step_ = 0;  // as last seen
    std::size_t first_line_ = 0;
    bool finger_down_ = false;
    bool turns_at_once_ = false;
    Since_Progress since_progress_;
    // The steps where the finger has let go halfway.
    std::set<std::pair<std::string, int>> missed_;
    // The steps left to the player once, where it was looked whether a hint comes after all.
    std::set<std::pair<std::string, int>> left_;
    // The steps where a tool just taken has been held still for its hint.
    std::set<std::pair<std::string, int>> held_;
    // Nodes that the twin has seen change by themselves: they count no more.
    std::set<Node_Id> restless_;
    // In a probe, which makes one patient try.
    bool probing_ = false;
    std::optional<Quick> quick_;
    std::size_t quick_line_ = 0;  // the last hint line given a quick try
    // The pace of each hint's picture, by its line's text.
    std::map<std::string, float> paces_;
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
    return std::ranges::any_of(hint_pictures(game_), [&](const Node* picture) { return shown(*picture); });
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

// A thing at rest in both counts where it shows otherwise than it did; a thing that moved, once it has stopped and
// hidden. An animation, a loop or a walk runs as actions and does not count, nor what comes and goes meanwhile, such
// as bubbles and bursts, nor anything made since.
Change difference(const Screen_State& now, const Screen_State& untouched, const Taking& ignored,
                  const std::set<Node_Id>& restless, const std::function<bool(Node_Id)>& known) {
    const auto left_out = [&](Node_Id node) {
        return restless.contains(node) || ignored.changed.contains(node) || !known(node);
    };
    Change change;
    change.outright = now.scene != untouched.scene || now.step != untouched.step || now.holding != untouched.holding;
    for (const auto& [node, tag] : untouched.tags) {
        if (ignored.changed.contains(node) || !known(node)) continue;
        const auto is = now.tags.find(node);
        const bool gone = is == now.tags.end() && untouched.resting.contains(node);
        change.outright = change.outright || gone || (is != now.tags.end() && is->second != tag);
    }
    for (const auto& [node, state] : now.resting) {
        if (left_out(node)) continue;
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
        if (was != untouched.marks.end() && was->second != mark && !left_out(node)) change.nodes.insert(node);
    }
    return change;
}

// What counts as progress, all of it, and only here: what differs in the game now from its untouched twin at the same
// moment, leaving out what the taking of a tool did, what the twin was not born with, and what changes by itself:
// those nodes, and what the twin saw change so. For a part of a try, only what has also changed since the screen was
// as `since`. It reads what it is given, and changes nothing.
Change progress(const Screen_State& now, const Screen_State& untouched, const std::function<bool(Node_Id)>& born_before,
                const Taking& ignored, const std::set<Node_Id>& restless, const Screen_State* since) {
    std::set<Node_Id> left_out = restless;
    left_out.insert(untouched.restless.begin(), untouched.restless.end());
    Change change = difference(now, untouched, ignored, left_out, born_before);
    if (!since) return change;
    const Change lately =
        difference(now, *since, ignored, left_out, [&](Node_Id node) { return since->tags.contains(node); });
    change.outright = change.outright && lately.outright;
    std::erase_if(change.nodes, [&](Node_Id node) { return !lately.nodes.contains(node); });
    return change;
}

Twin& Follower::untouched() {
    if (!since_progress_.untouched)
        since_progress_.untouched = std::make_unique<Twin>(game_, options_.twin_answers_within);
    return *since_progress_.untouched;
}

bool Follower::came_to_something(const Taking& ignored, const Screen_State* since) {
    Twin& twin = untouched();
    const Screen_State now = read_screen(game_);
    const Screen_State then = twin.at(hint_check("twin") ? game_.trace.now : 0);
    const auto born_before = [&](Node_Id node) { return twin.born_before(node); };
    // Where the game differs from its twin in what the twin saw change by itself, it goes as the twin's draws of
    // chance go, not as the child did: that counts for nothing, now or later.
    for (const Node_Id node : difference(now, then, ignored, restless_, born_before).nodes) {
        if (then.restless.contains(node)) restless_.insert(node);
    }
    return progress(now, then, born_before, ignored, restless_, since).any();
}

bool Follower::comes_within(const Taking& ignored, double seconds, const Screen_State* since) {
    for (double waited = 0;; waited += Glance) {
        if (ended() || came_to_something(ignored, since)) return true;
        if (waited >= seconds) return false;
        game_.wait_until([&] { return ended(); }, Glance);
    }
}

// ---- Gestures ----

void Follower::lift() {
    if (finger_down_) game_.up();
    finger_down_ = false;
}

// Anywhere within the spread of the point, the same for that point of that hint all run, and never off the screen.
Vec2 Follower::landing(const Shown_Hint& hint, std::size_t index, Vec2 point) const {
    // A probe asks only whether what the hint shows can be taken yet.
    if (options_.spread <= 0 || probing_ || !hint_check("imprecise")) return point;
    std::uint32_t text = 2166136261U;
    for (const char letter : hint.text) text = (text ^ static_cast<unsigned char>(letter)) * 16777619U;
    std::seed_seq seeds{options_.seed.value_or(1), text, static_cast<std::uint32_t>(index)};
    std::mt19937 dice(seeds);
    std::uniform_real_distribution<float> share(0, 1);
    const float radius = options_.spread * std::sqrt(share(dice));
    const float angle = 2 * std::numbers::pi_v<float> * share(dice);
    const Rect area = game_.visible_area();
    return {std::clamp(point.x + radius * std::cos(angle), area.x + 1, area.right() - 1),
            std::clamp(point.y + radius * std::sin(angle), area.y + 1, area.top() - 1)};
}

// Earlier hints' pictures keep their watches: the one that counts is the last told.
const Node* Follower::hint_picture() const {
    return Last_Hint_Picture();
}

// As a child sees it: for a drag, where the picture goes; for a rub, how its pose moves too, where it stays put. Known
// for a hint once seen for long enough.
float Follower::pace_of(const Shown_Hint& hint) {
    if (!options_.hands_pace || probing_ || hint.kind == Hint_Gesture::Kind::Tap || !hint_check("hands-pace")) return 0;
    if (const auto known = paces_.find(hint.text); known != paces_.end()) return known->second;
    struct Seen {
        std::optional<Vec2> last;
        float way = 0;
        int frames = 0;

        void at(Vec2 point) {
            const float went = last ? distance(point, *last) : 0;
            last = point;
            if (went > 0.01F && went < Leap) way += went, ++frames;
        }
    };
    Seen place;
    Seen pose;
    const auto watched = [&] {
        if (ended() || newest() != hint.line) return true;
        const Node* picture = hint_picture();
        if (!picture || !picture->parent() || !shown(*picture)) {
            place.last.reset();
            pose.last.reset();
            return false;
        }
        place.at(game_.screen().to_local(picture->parent()->to_world(picture->position)));
        pose.at(picture->box_in(game_.screen()).centre());
        return place.frames >= Moving_Frames ||
               (hint.kind == Hint_Gesture::Kind::Rub && place.frames == 0 && pose.frames >= Moving_Frames);
    };
    game_.wait_until(watched, Watch_Hand);
    const Seen& seen = hint.kind == Hint_Gesture::Kind::Rub && place.frames == 0 ? pose : place;
    if (seen.frames == 0) return 0;
    const float pace = seen.way / static_cast<float>(seen.frames);
    if (seen.frames >= Moving_Frames) paces_[hint.text] = pace;
    return pace;
}

int Follower::moves_to(Vec2 to, float pace, int own) const {
    const auto from = game_.finger();
    if (pace <= 0 || !from) return own;
    constexpr auto Longest = static_cast<long>(Longest_Rub * 60);
    return static_cast<int>(std::clamp(std::lround(distance(*from, to) / pace), 1L, Longest));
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
            if (dynamic_cast<const Held_Tool*>(part)) now.taking.changed.insert(node->serial());
        }
    }
    for (const Node_Id node : taken.moving) {
        if (now.at_start.resting.contains(node)) now.taking.moved.insert(node);
    }
}

bool Follower::misses_here() const {
    return options_.misses && !probing_ && !missed_.contains({name_, game_.step()});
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
    const Vec2 finger = game_.finger().value_or(end);
    lift();
    Taking ignored = since_progress_.taken;
    ignored.add(now.taking);
    if (comes_within(ignored, After_Drop) || !hint_check("drag-end-leads-on")) return;
    now.end = Try::End::Fault;
    now.fault = fmt::format(
        "{} step {}: `hint {}` ends at ({:.0f}, {:.0f}){}, where nothing comes of it, and `hint {}`, "
        "told along it, leads on from elsewhere",
        name_, game_.step(), hint.text, end.x, end.y,
        distance(finger, end) > 0.5F ? fmt::format(" with the finger at ({:.0f}, {:.0f})", finger.x, finger.y) : "",
        newer->text);
}

// Round and round, while the hint stands. One that takes over from a hint that came to something is judged by what it
// does itself, since the screen was as `before`, on the finger's way to it too.
void Follower::rub(const Shown_Hint& hint, Try& now, int depth, const std::optional<Screen_State>& before, float pace) {
    std::vector<Vec2> round = rub_round(hint);
    for (std::size_t i = 0; i < round.size(); ++i) round[i] = landing(hint, i, round[i]);
    const double began = game_.trace.now;
    for (std::size_t i = 1;; ++i) {
        const double rubbed = game_.trace.now - began;
        if (rubbed >= Longest_Rub || (rubbed >= Shortest_Rub && !standing())) break;
        const Vec2 to = round[i % round.size()];
        game_.slide(to, moves_to(to, pace, Rub_Moves));
        if (ended()) return;
        note_take(now);
        if (taken_over(hint, now, depth)) return;
    }
    if (before && !comes_within(now.taking, Rub_Settles, &*before)) now.end = Try::End::Rubbed_In_Vain;
}

void Follower::perform(const Shown_Hint& hint, Try& now, int depth) {
    // A child who goes at the hand's pace watches it first, and follows what shows once it has.
    const std::size_t lines = game_.trace.lines().size();
    const float pace = pace_of(hint);
    if (ended()) return;
    if (const auto newer = standing(hint.line); newer && game_.trace.lines().size() != lines && hint_on_screen())
        return perform(*newer, now, depth);
    now.last = {.text = hint.text, .kind = hint.kind, .step = game_.step()};
    // Every point that the finger is shown to go to is on the screen.
    const auto off = std::ranges::find_if(hint.path, [&](Vec2 point) { return !game_.visible_area().contains(point); });
    if (off != hint.path.end() && hint_check("round-on-screen")) {
        now.end = Try::End::Fault;
        now.fault = fmt::format("{} step {}: `hint {}` goes to ({:.0f}, {:.0f}), off the screen", name_, game_.step(),
                                hint.text, off->x, off->y);
        return;
    }
    if (options_.spread > 0) {
        for (std::size_t i = 0; i < hint.path.size(); ++i) {
            const Vec2 at = landing(hint, i, hint.path[i]);
            now.last.landed += fmt::format("{}{:.0f} {:.0f}", i == 0 ? "" : " ", at.x, at.y);
        }
    }
    const std::optional<Screen_State> before_rub =
        depth > 0 && hint.kind == Hint_Gesture::Kind::Rub ? std::optional(read_screen(game_)) : std::nullopt;
    const bool carrying = finger_down_;
    const Vec2 start = landing(hint, 0, hint.path.front());
    if (finger_down_) {
        game_.slide(start, Rub_Moves);
    } else {
        game_.down(start);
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
                const double taken_at = game_.trace.now;
                game_.wait_until([&] { return ended() || newest(hint.line); }, Holding_Wait);
                if (!ended() && !newest(hint.line)) hold_still(hint.line, taken_at, now);
                if (now.end == Try::End::Fault) return;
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
                const Vec2 to = landing(hint, i, hint.path[i]);
                game_.slide(to, moves_to(to, pace, Drag_Moves));
                if (ended()) return;
                note_take(now);
                if (!to_the_end && taken_over(hint, now, depth)) return;
            }
            if (to_the_end && game_.holding()) return drag_end(hint, now, depth);
            break;
        case Hint_Gesture::Kind::Rub:
            rub(hint, now, depth, before_rub, pace);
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

// ---- The quick child ----

bool Follower::quick_due() const {
    if (!options_.quick || probing_ || !hint_check("quick")) return false;
    const auto line = newest();
    return line && *line != quick_line_ && standing();
}

bool Follower::quick_pending() const {
    const auto hint = standing();
    return quick_ && !quick_->tried_at && hint && hint->line == quick_->line;
}

void Follower::begin_quick() {
    const Shown_Hint hint = *standing();
    quick_line_ = hint.line;
    quick_.reset();
    quick_.emplace(Quick{.line = hint.line,
                         .text = hint.text,
                         .step = game_.step(),
                         .shown_at = game_.trace.now,
                         .touches_off = !ready(),
                         .probe = nullptr});
    quick_->probe =
        std::make_unique<Probe>([this, text = hint.text, at = game_.trace.now] { return takeable_later(text, at); },
                                options_.twin_answers_within);
}

// Tried as the loop tries and judges, by a patient child. A hint that has gone by then, or given its place to another,
// stood untakeable no longer.
bool Follower::takeable_later(const std::string& text, double shown_at) {
    game_.watcher = nullptr;
    (void)since_progress_.untouched.release();  // the real game's twin, not this copy's to ask or to end
    since_progress_ = {};
    probing_ = true;
    game_.wait_until([&] { return ended(); }, shown_at + Quick_Grace - game_.trace.now);
    const auto hint = standing();
    if (ended() || !hint || hint->text != text) return true;
    untouched().make();
    const Try done = attempt(*hint);
    bool came = done.end != Try::End::Rubbed_In_Vain;
    if (done.end == Try::End::Followed) {
        // What a try sets going may take a moment to show.
        came = comes_within(done.tap_took() ? Taking{} : done.taking, Quick_Judged);
    }
    since_progress_ = {};
    return came;
}

// It passes if its own try came to something within the grace, or if a try begun then does: what it shows may take a
// moment to come in. Else it stood untakeable for longer, unless its step stands in the table.
std::string Follower::judge_quick(Following& result, bool came, bool& forgive) {
    const Quick quick = std::move(*quick_);
    quick_.reset();
    forgive = false;
    if (came && quick.first_of_run && *quick.tried_at <= quick.shown_at + Quick_Grace + 1e-6) return {};
    if (quick.probe->answer()) {
        forgive = !came;
        return {};
    }
    if (options_.shown_in_a_pause.contains({name_, quick.step})) {
        result.paused.insert({name_, quick.step});
        forgive = !came;
        return {};
    }
    return fmt::format("{} step {}: `hint {}` showed at {:.2f} s, {}, and a try begun {} s later came to nothing",
                       name_, quick.step, quick.text, quick.shown_at,
                       quick.touches_off ? "while touches were off" : "before what it shows could be taken",
                       Quick_Grace);
}

void Follower::pause(double seconds) {
    if (!options_.quick || probing_) return game_.wait(seconds);
    game_.wait_until([&] { return ended() || (quick_due() && hint_on_screen()); }, seconds);
}

// ---- The loop ----

Wait Follower::wait_for_hint() {
    const auto seen = [&] { return ended() || ((ready() || quick_due()) && standing() && hint_on_screen()); };
    if (game_.wait_until(seen, newest() ? Hint_Wait : First_Hint_Wait)) return Wait::Shown;
    if (!standing()) return Wait::None;
    if (game_.wait_until(seen, Unseen_Wait)) return Wait::Shown;
    return standing() ? Wait::Unseen : Wait::None;
}

std::string Follower::follow_once() {
    turns_at_once_ = true;
    if (wait_for_hint() != Wait::Shown || ended()) return {};
    const Shown_Hint hint = *standing();
    since_progress_ = {};
    untouched().make();
    attempt(hint);
    return hint.text;
}

// The first time a step is left to the player, the child waits on, untouched: a step that does tell a hint is not one
// without, and its hint must not come only after so long.
std::string Follower::hint_after_long_wait(Following& result, double waited_from) {
    if (probing_ || !hint_check("hint-after-long-wait") || !left_.insert({name_, game_.step()}).second) return {};
    const int step = game_.step();
    const auto shows = [&] { return ended() || game_.step() != step || (standing() && hint_on_screen()); };
    const bool came = game_.wait_until(shows, waited_from + Long_Wait - game_.trace.now);
    // A step that goes on or ends by itself, with no hint, was one without: the player was not needed there.
    if (came && (ended() || game_.step() != step)) result.unhinted[{.screen = name_, .step = step}] += 0;
    if (!came || ended() || game_.step() != step) return {};
    return fmt::format("{} step {}: `hint {}` showed {:.1f} s after the child began to wait, with nobody touching",
                       name_, step, standing()->text, game_.trace.now - waited_from);
}

void Follower::hold_still(std::size_t after, double taken_at, Try& now) {
    if (probing_ || !held_.insert({name_, game_.step()}).second || !hint_check("held-still")) return;
    const int step = game_.step();
    const auto shows = [&] {
        return ended() || game_.step() != step || !game_.holding() || (standing(after) && hint_on_screen());
    };
    if (!game_.wait_until(shows, taken_at + Long_Wait - game_.trace.now) || ended() || game_.step() != step ||
        !game_.holding() || game_.trace.now - taken_at <= Hint_Wait) {
        return;
    }
    now.end = Try::End::Fault;
    now.fault = fmt::format("{} step {}: `hint {}` showed {:.1f} s after a tool was taken, held still meanwhile", name_,
                            step, standing(after)->text, game_.trace.now - taken_at);
}

std::optional<Try> Follower::hand_over(Following& result, bool holding) {
    Unhinted here{.screen = game_.screen_name(), .step = game_.step(), .holding = holding};
    const bool misses = misses_here();
    // Else the child takes over as soon as the player has taken what no hint showed, unless it has held one at this
    // step in vain.
    const bool takes_over = !holding && !misses && !probing_ && !held_.contains({name_, here.step});
    const std::size_t told = game_.trace.lines().size();
    Try now;
    if (takes_over) {
        since_progress_.start_from_here();
        untouched().make();
        now.at_start = read_screen(game_);
    }
    int carried = 0;
    bool cut = false;
    // What the player takes, and the child who misses lets go of it at once.
    game_.play_one_turn(
        [&] {
            if (game_.holding() && here.took.empty()) {
                for (const Held_Tool* tool : game_.all<Held_Tool>()) {
                    if (tool->visible) here.took = tool->image_path().substr(tool->image_path().rfind('/') + 1);
                }
            }
            if (takes_over && game_.holding()) cut = true;
            return cut || (misses && game_.holding() && ++carried > Carried_Before_A_Miss);
        },
        false);
    if (carried > Carried_Before_A_Miss) missed_.insert({name_, here.step});
    ++result.unhinted[here];
    if (!cut || ended() || !game_.finger()) {
        game_.lift_all();
        return std::nullopt;
    }
    finger_down_ = true;
    note_take(now);
    const double taken_at = game_.trace.now;
    game_.wait_until([&] { return ended() || newest(told); }, Holding_Wait);
    if (!ended() && !standing(told)) hold_still(told, taken_at, now);
    if (!ended() && now.end != Try::End::Fault && standing(told)) {
        game_.wait_until([&] { return ended() || hint_on_screen(); }, Hint_Wait);
        if (!ended()) perform(*standing(told), now);
    } else if (now.end != Try::End::Fault) {
        now.end = Try::End::Missed;  // let go with nothing to follow, and the player's turn again
    }
    lift();
    return now;
}

bool Follower::follow_pushed(Following& result) {
    const std::string pushed = game_.screen_name();
    if (hint_check("pushed-a-menu") && !game_.activity()) {
        result.fault = fmt::format("{} step {}: pushed the menu {}", name_, step_, pushed);
        return false;
    }
    const Following over = Follower(game_, options_, scene_).run();
    for (const auto& [step, gestures] : over.unhinted) result.unhinted[step] += gestures;
    result.paused.insert(over.paused.begin(), over.paused.end());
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

void Follower::follow(Following& result) {
    double give_up = game_.trace.now + Patience;
    const auto afresh = [&] {
        since_progress_ = {};
        if (quick_ && quick_->tried_at) quick_.reset();  // it came to something
    };
    const auto nothing_came = [&](const char* how) {
        const std::vector<Followed>& tried = since_progress_.tried;
        const bool same = std::ranges::all_of(tried, [&](const Followed& one) { return one.text == tried[0].text; });
        return fmt::format("{} step {}: `hint {}` {}{}, and nothing came of it{}{}", name_, tried.back().step,
                           tried.back().text,
                           same ? "was followed" : "and the hints before it were each followed once,",
                           tried.size() > 1 ? fmt::format(" {} times in a row", tried.size()) : "", how,
                           tried.back().landed.empty() ? "" : "; the finger went " + tried.back().landed);
    };
    // What a try came to, for the tries since the last progress.
    const auto went = [&](const Try& done) {
        switch (done.end) {
            case Try::End::Fault: result.fault = done.fault; return;
            case Try::End::Handed_Over:
                game_.wait(1);  // for the tool to fly home, so that the player can take it
                hand_over(result, true);
                afresh();
                return;
            case Try::End::Missed: afresh(); return;
            case Try::End::Rubbed_In_Vain:
                since_progress_.tried.push_back(done.last);
                since_progress_.start_from_here();
                pause(After_Nothing);
                return;
            case Try::End::Followed:
                since_progress_.tried.push_back(done.last);
                since_progress_.unjudged = true;
                if (!done.tap_took()) since_progress_.taken.add(done.taking);
                pause(since_progress_.tried.size() > 1 ? After_Nothing : After_Progress);
                return;
        }
    };

    while (result.fault.empty()) {
        if (ended()) {
            quick_.reset();
            if (director().front() == scene_ || !director().keeps(*scene_)) break;
            since_progress_.untouched.reset();  // the twin would cover a screen that it never pushes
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
        const double waited_from = game_.trace.now;
        const Wait hinted = wait_for_hint();
        if (ended()) continue;
        if (hinted == Wait::Shown && quick_due()) begin_quick();
        if (hint_check("unseen") && hinted == Wait::Unseen) {
            result.fault = fmt::format("{} step {}: `hint {}` stands, and has not shown for {} s", name_, game_.step(),
                                       standing()->text, Hint_Wait + Unseen_Wait);
            break;
        }
        // Once a hint shows after a try, or none stands: whether something came of the tries since the last that
        // did.
        if (since_progress_.unjudged || (hinted == Wait::None && !since_progress_.tried.empty())) {
            const bool came = came_to_something(since_progress_.taken);
            if (quick_ && quick_->tried_at) {
                bool forgive = false;
                result.fault = judge_quick(result, came, forgive);
                if (!result.fault.empty()) break;
                if (forgive && !since_progress_.tried.empty()) since_progress_.tried.pop_back();
            }
            if (came) afresh();
            since_progress_.unjudged = false;
            if (hint_check("nothing-came") && std::ssize(since_progress_.tried) >= Tries) {
                result.fault = nothing_came("");
                break;
            }
            if (ended()) continue;
        }
        if (hinted == Wait::None) {
            // The player takes over only once what the child has followed has come to something.
            if (hint_check("led-to-nothing") && !since_progress_.tried.empty()) {
                result.fault = nothing_came(", and then it went");
                break;
            }
            if (result.fault = hint_after_long_wait(result, waited_from); !result.fault.empty()) break;
            if (ended() || standing() || game_.step() != step_) continue;
            if (const auto done = hand_over(result, false)) {
                went(*done);
            } else {
                afresh();
            }
            continue;
        }
        // It may have gone while a change was looked at.
        if (!(ready() || quick_pending()) || !standing() || !hint_on_screen()) continue;
        if (quick_pending()) {
            quick_->tried_at = game_.trace.now;
            quick_->first_of_run = since_progress_.tried.empty();
        }

        untouched().make();  // the last moment at which the game is as it was
        went(attempt(*standing()));
    }
}

Following Follower::run() {
    Following result;
    try {
        follow(result);
    } catch (const Twin_Lost& lost) {
        result.fault = fmt::format("{} step {}{}: {}", name_, game_.step(),
                                   options_.seed ? fmt::format(", seed {}", *options_.seed) : "", lost.what());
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
