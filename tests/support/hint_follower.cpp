#include "support/hint_follower.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <sstream>
#include <tuple>

#include "shell/activity/Held_Tool.h"
#include "shell/activity/Hints.h"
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
// A drag with a tool that a newer hint does not lead on from comes to something with the finger held this long, or
// within a while of letting go.
constexpr double Drag_Rest = 0.5;
constexpr double After_Drop = 1.5;
// Frames of a player's carry, which takes 15 moves or more, after which a child who misses lets go.
constexpr int Halfway_Carry = 4;
// How near to where a drag ended a hint that leads on from there passes.
constexpr float Fingertip = 20;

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

// What a node at rest shows of what a child can change. Its own flags only, so that a parent that blinks or walks
// changes nothing of it.
struct Node_State {
    bool visible = false;
    int opacity = 0;
    std::size_t picture = 0;
    std::pair<long, long> scale{};
    // Whether some of it is on the screen: -1 while something above it moves, which leaves that open.
    int on_screen = -1;

    bool hidden() const { return !visible || opacity == 0; }
    bool operator==(const Node_State& other) const {
        // A node hidden before and after shows the child nothing, whatever else of it changed.
        if (hidden() && other.hidden()) return true;
        return std::tie(visible, opacity, picture, scale) ==
                   std::tie(other.visible, other.opacity, other.picture, other.scale) &&
               (on_screen < 0 || other.on_screen < 0 || on_screen == other.on_screen);
    }
};

using Node_States = std::map<const Node*, Node_State>;

// What the state of a screen comes to, for telling whether a gesture did anything.
struct Fingerprint {
    const Scene* scene = nullptr;
    int step = 0;
    bool holding = false;
    Node_States resting;              // the nodes that nothing runs on
    std::set<const Node*> moving;     // and those that something does
    std::map<const Node*, int> tags;  // of all, for only a screen's code sets them
    // What a skeleton wears and how full a bar is, moving or not: its animations and walks leave those alone.
    std::map<const Node*, long> marks;
};

// A hint as it was followed, for the message that names it.
struct Followed {
    std::string text;
    Hint_Gesture::Kind kind{};
    int step = 0;
};

enum class Wait { Shown, None, Unseen };

// What taking a tool changed that stays so when the tool has flown home: the tool in the hand, the tags that its taking
// set, and the places of what began to move as it was taken, such as a progress bar. What else it changed, such as
// soup taken up by a spoon, comes back as it was unless the tool came to something.
struct Taking {
    std::set<const Node*> changed;
    std::set<const Node*> moved;

    void add(const Taking& other) {
        changed.insert(other.changed.begin(), other.changed.end());
        moved.insert(other.moved.begin(), other.moved.end());
    }
};

// Where the finger goes to and fro to follow a rub: about its one point.
std::vector<Vec2> rub_stops(const Shown_Hint& hint) {
    std::vector<Vec2> stops = hint.path;
    if (stops.size() == 1) stops.push_back(stops.front() + Vec2{15, 10});
    return stops;
}

// Whether the finger that follows the hint passes within a fingertip of the point, along a drag or a rub's round.
bool passes_near(const Shown_Hint& hint, Vec2 point) {
    const std::vector<Vec2> way = hint.kind == Hint_Gesture::Kind::Rub ? rub_stops(hint) : hint.path;
    float nearest = distance(point, way.front());
    for (std::size_t i = 1; i < way.size(); ++i) nearest = std::min(nearest, distance_to(point, way[i - 1], way[i]));
    return nearest <= Fingertip;
}

class Follower {
public:
    // Hints told as the screen was built count. A screen pushed by another has finished once it is back there.
    Follower(Game& game, const Follow_Options& options, const Scene* pushed_by = nullptr);

    Following run();
    // For a test of one hint, which does not judge it: a hint told along a drag takes over at once.
    std::string follow_once();
    void count_from(std::size_t line) { first_line_ = line; }

private:
    bool ended() const { return director().front() != scene_ || game_.level_complete() || !game_.activity(); }
    bool ready() const { return !director().changing() && input().enabled() && !PopupOpen; }
    Wait wait_for_hint();
    bool shown(const Node& node) const;
    bool hint_on_screen() const;
    bool is_hint(const Node& node) const;
    // The newest `hint` line after that one, `off` too.
    std::optional<std::size_t> newest(std::size_t after = 0) const;
    // The hint that stands, told after that line.
    std::optional<Shown_Hint> standing(std::size_t after = 0) const;
    Fingerprint fingerprint() const;
    // What changed: the screen, step, tool or a tag, or else the nodes that did; not what taking a tool did.
    bool changed_outright(const Fingerprint& before, const Fingerprint& now, const Taking& ignored = {}) const;
    std::set<const Node*> changed_nodes(const Fingerprint& before, const Fingerprint& now,
                                        const Taking& ignored = {}) const;
    bool changed(const Fingerprint& before, const Fingerprint& now, const Taking& ignored);
    void hand_over(Following& result, bool holding);
    // Follows a screen that this one has pushed, until it ends. False if it did not come back.
    bool follow_pushed(Following& result);
    // Why the screen ended as it did, if that was not by finishing.
    std::string wrong_ending() const;

    void perform(const Shown_Hint& hint, int depth = 0);
    // After each move: a new hint takes over, with the finger where it is. True if one did.
    bool taken_over(const Shown_Hint& hint, int depth);
    // Once a tool is in hand: what taking it changed.
    void note_take();
    // With a tool carried to the drag's end: a newer hint leads on from there, or something comes of the drag.
    void drag_end(const Shown_Hint& hint, int depth);
    bool misses_here() const;
    // Lets go halfway along.
    void miss(const Shown_Hint& hint);
    void lift();

    Game& game_;
    const Follow_Options& options_;
    const Scene* scene_;
    const Scene* pushed_by_;
    const std::string name_;
    int step_ = 0;  // as last seen
    std::size_t first_line_ = 0;
    bool finger_down_ = false;
    // Found in the middle of a gesture.
    bool judging_ = true;
    std::string fault_;
    // The hint followed last, in a chain of those that took over.
    Followed last_;
    // The last gesture took a tool, and the hint went without another that leads it on.
    bool handed_over_ = false;
    // In this try: as it began, as the tool was taken and by following which hint, and what taking it changed.
    Fingerprint before_try_;
    std::optional<Fingerprint> taken_;
    Followed taken_by_;
    Taking taking_;
    // The last try ended with a rub that took over and came to nothing while it went on.
    bool rubbed_in_vain_ = false;
    // The steps where the finger has let go halfway, and whether the last try was such a miss.
    std::set<std::pair<std::string, int>> missed_;
    bool missed_now_ = false;
    // Nodes at rest that have been seen to change by themselves, by a timer: they count no more.
    std::set<const Node*> restless_;
};

Follower::Follower(Game& game, const Follow_Options& options, const Scene* pushed_by)
    : game_(game), options_(options), scene_(director().front()), pushed_by_(pushed_by), name_(game.screen_name()) {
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

bool Follower::is_hint(const Node& node) const {
    if (dynamic_cast<const Ghost_Hint*>(&node) || dynamic_cast<const Pointer_Hint*>(&node)) return true;
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    if (!sprite) return false;
    const std::string& image = sprite->image_path();
    return image.ends_with("Hand_indication.png") || image.ends_with("Arrow_Indication.png") ||
           image.ends_with("Round_Indication.png");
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

Fingerprint Follower::fingerprint() const {
    Fingerprint print{.scene = director().front(),
                      .step = game_.step(),
                      .holding = game_.holding(),
                      .resting = {},
                      .moving = {},
                      .tags = {},
                      .marks = {}};
    for (const Node* node : game_.all<Node>()) {
        if (dynamic_cast<const Particles*>(node) || Watches_A_Hint(*node)) continue;
        print.tags[node] = node->tag;
        bool of_a_hint = false;
        bool still = true;
        for (const Node* part = node; part; part = part->parent()) {
            of_a_hint = of_a_hint || is_hint(*part);
            still = still && !part->busy();
        }
        if (of_a_hint) continue;
        if (const auto* skeleton = dynamic_cast<const Skeleton*>(node))
            print.marks[node] = static_cast<long>(skeleton->dress());
        if (const auto* bar = dynamic_cast<const ProgressBar*>(node))
            print.marks[node] = std::lround(bar->percent() * 10);
        if (node->busy()) {
            print.moving.insert(node);
            continue;
        }
        Node_State& state = print.resting[node];
        state.visible = node->visible;
        state.opacity = node->opacity;
        state.scale = {std::lround(node->scale.x * 100), std::lround(node->scale.y * 100)};
        if (const auto* sprite = dynamic_cast<const Sprite*>(node))
            state.picture = std::hash<std::string>{}(sprite->image_path());
        if (still) state.on_screen = game_.visible_area().meets(node->box_in(game_.screen())) ? 1 : 0;
    }
    return print;
}

bool Follower::changed_outright(const Fingerprint& before, const Fingerprint& now, const Taking& ignored) const {
    if (before.scene != now.scene || before.step != now.step || before.holding != now.holding) return true;
    for (const auto& [node, tag] : before.tags) {
        if (ignored.changed.contains(node)) continue;
        const auto is = now.tags.find(node);
        if (is == now.tags.end() ? before.resting.contains(node) : is->second != tag) return true;
    }
    return false;
}

// A thing that was at rest counts once it has come to rest again changed, and a thing that moved, once it has stopped
// and hidden. An animation, a loop or a walk runs as actions and does not count, nor what comes and goes meanwhile,
// such as bubbles and bursts.
std::set<const Node*> Follower::changed_nodes(const Fingerprint& before, const Fingerprint& now,
                                              const Taking& ignored) const {
    std::set<const Node*> nodes;
    for (const auto& [node, state] : now.resting) {
        if (restless_.contains(node) || ignored.changed.contains(node)) continue;
        const auto was = before.resting.find(node);
        if (was == before.resting.end()) {
            if (before.moving.contains(node) && state.hidden()) nodes.insert(node);
            continue;
        }
        Node_State then = was->second;
        if (ignored.moved.contains(node)) then.on_screen = -1;
        if (then != state) nodes.insert(node);
    }
    for (const auto& [node, mark] : now.marks) {
        const auto was = before.marks.find(node);
        if (was != before.marks.end() && was->second != mark && !restless_.contains(node) &&
            !ignored.changed.contains(node))
            nodes.insert(node);
    }
    return nodes;
}

bool Follower::changed(const Fingerprint& before, const Fingerprint& now, const Taking& ignored) {
    if (changed_outright(before, now, ignored)) return true;
    std::set<const Node*> nodes = changed_nodes(before, now, ignored);
    if (nodes.empty()) return false;
    // What changes again while nobody touches the screen changes by itself.
    Fingerprint last = now;
    for (int look = 0; look < Looks && !ended(); ++look) {
        game_.wait(Look_Apart);
        const Fingerprint next = fingerprint();
        for (const auto& [node, state] : next.resting) {
            const auto was = last.resting.find(node);
            if (nodes.contains(node) && was != last.resting.end() && was->second != state) restless_.insert(node);
        }
        for (const auto& [node, mark] : next.marks) {
            const auto was = last.marks.find(node);
            if (nodes.contains(node) && was != last.marks.end() && was->second != mark) restless_.insert(node);
        }
        last = next;
    }
    return std::ranges::any_of(nodes, [&](const Node* node) { return !restless_.contains(node); });
}

void Follower::lift() {
    if (finger_down_) game_.up();
    finger_down_ = false;
}

bool Follower::taken_over(const Shown_Hint& hint, int depth) {
    if (depth >= Deepest_Chain) return false;
    const auto newer = standing(hint.line);
    if (!newer) return false;
    // Held still, the finger waits for the new hint to show.
    game_.wait_until([&] { return ended() || hint_on_screen(); }, Hint_Wait);
    if (ended()) return true;
    perform(*newer, depth + 1);
    return true;
}

void Follower::note_take() {
    if (taken_ || !game_.holding()) return;
    taken_ = fingerprint();
    taken_by_ = last_;
    taking_ = {};
    for (const auto& [node, tag] : before_try_.tags) {
        const auto is = taken_->tags.find(node);
        if (is != taken_->tags.end() && is->second != tag) taking_.changed.insert(node);
    }
    for (const Node* node : game_.all<Node>()) {
        for (const Node* part = node; part; part = part->parent()) {
            if (dynamic_cast<const Held_Tool*>(part)) taking_.changed.insert(node);
        }
    }
    for (const Node* node : taken_->moving) {
        if (before_try_.resting.contains(node)) taking_.moved.insert(node);
    }
}

bool Follower::misses_here() const {
    return options_.misses && !missed_.contains({name_, game_.step()});
}

void Follower::miss(const Shown_Hint& hint) {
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
    missed_now_ = true;
    lift();
}

void Follower::drag_end(const Shown_Hint& hint, int depth) {
    const auto newer = standing(hint.line);
    if (!newer) return lift();  // judged with the tries
    const Vec2 end = hint.path.back();
    // Since the tool was taken, while it is held; since the try began, once it has flown home.
    const auto came_since = [this](const Fingerprint& then) {
        return [this, &then] {
            if (ended()) return true;
            const Fingerprint now = fingerprint();
            return changed_outright(then, now, taking_) || !changed_nodes(then, now, taking_).empty();
        };
    };
    // The newer hint leads on from where the drag ended, or something has come of the drag by the end of a moment's
    // rest, or it does once the finger lets go.
    if (passes_near(*newer, end) || options_.drags_led_elsewhere.contains({name_, game_.step()}) ||
        game_.wait_until(came_since(*taken_), Drag_Rest)) {
        if (!ended()) taken_over(hint, depth);
        return;
    }
    lift();
    if (game_.wait_until(came_since(before_try_), After_Drop)) return;
    fault_ = fmt::format(
        "{} step {}: `hint {}` ends at ({:.0f}, {:.0f}), where nothing comes of it, and `hint {}`, "
        "told along it, leads on from elsewhere",
        name_, game_.step(), hint.text, end.x, end.y, newer->text);
}

void Follower::perform(const Shown_Hint& hint, int depth) {
    last_ = {.text = hint.text, .kind = hint.kind, .step = game_.step()};
    // A rub that takes over from a hint that came to something is judged by what it does itself, on its way too.
    const std::optional<Fingerprint> before_rub =
        depth > 0 && hint.kind == Hint_Gesture::Kind::Rub ? std::optional(fingerprint()) : std::nullopt;
    const Vec2 start = hint.path.front();
    const bool carrying = finger_down_;
    if (finger_down_) {
        game_.slide(start, 15);
    } else {
        game_.down(start);
        finger_down_ = true;
    }
    if (ended()) return;
    note_take();
    // A tool carried along a drag goes to the drag's end before any hint told meanwhile takes over.
    const bool with_tool = judging_ && hint.kind == Hint_Gesture::Kind::Drag && game_.holding();
    if (!with_tool && taken_over(hint, depth)) return;

    switch (hint.kind) {
        case Hint_Gesture::Kind::Tap:
            // A tool taken, and its hint gone with nothing to show where it goes: that part of the step has no hint.
            if (!carrying && game_.holding()) {
                game_.wait_until([&] { return ended() || newest(hint.line); }, Holding_Wait);
                if (ended() || taken_over(hint, depth)) return;
                if (!standing()) {
                    lift();
                    handed_over_ = true;
                    return;
                }
            }
            break;
        case Hint_Gesture::Kind::Drag:
            if (with_tool && misses_here()) return miss(hint);
            for (std::size_t i = 1; i < hint.path.size(); ++i) {
                game_.slide(hint.path[i], 30);
                if (ended()) return;
                note_take();
                if (!with_tool && taken_over(hint, depth)) return;
            }
            if (with_tool && game_.holding()) return drag_end(hint, depth);
            break;
        case Hint_Gesture::Kind::Rub: {
            const std::vector<Vec2> stops = rub_stops(hint);
            const double began = game_.trace.now;
            for (std::size_t i = 1;; ++i) {
                const double rubbed = game_.trace.now - began;
                if (rubbed >= Longest_Rub || (rubbed >= Shortest_Rub && !standing())) break;
                game_.slide(stops[i % stops.size()], 15);
                if (ended()) return;
                note_take();
                if (taken_over(hint, depth)) return;
            }
            if (before_rub) {
                const auto came = [&] {
                    const Fingerprint now = fingerprint();
                    return ended() || changed_outright(*before_rub, now, taking_) ||
                           !changed_nodes(*before_rub, now, taking_).empty();
                };
                rubbed_in_vain_ = !game_.wait_until(came, Rub_Settles);
            }
            break;
        }
    }
    lift();
}

Wait Follower::wait_for_hint() {
    const auto seen = [&] { return ended() || (ready() && standing() && hint_on_screen()); };
    if (game_.wait_until(seen, newest() ? Hint_Wait : First_Hint_Wait)) return Wait::Shown;
    if (!standing()) return Wait::None;
    if (game_.wait_until(seen, Unseen_Wait)) return Wait::Shown;
    return standing() ? Wait::Unseen : Wait::None;
}

std::string Follower::follow_once() {
    judging_ = false;
    if (wait_for_hint() != Wait::Shown || ended()) return {};
    const Shown_Hint hint = *standing();
    before_try_ = fingerprint();
    perform(hint);
    lift();
    return hint.text;
}

void Follower::hand_over(Following& result, bool holding) {
    ++result.unhinted[{game_.screen_name(), game_.step(), holding}];
    if (!misses_here()) return game_.play_one_turn();
    // The child carries what the player does, and lets go halfway.
    const std::pair<std::string, int> here{name_, game_.step()};
    int carried = 0;
    game_.play_one_turn([&] { return game_.holding() && ++carried > Halfway_Carry; });
    if (carried > Halfway_Carry) missed_.insert(here);
}

bool Follower::follow_pushed(Following& result) {
    const std::string pushed = game_.screen_name();
    if (!game_.activity()) {
        result.fault = fmt::format("{} step {}: pushed the menu {}", name_, step_, pushed);
        return false;
    }
    const Following over = Follower(game_, options_, scene_).run();
    for (const auto& [step, gestures] : over.unhinted) result.unhinted[step] += gestures;
    result.fault = over.fault;
    if (result.fault.empty() && director().front() != scene_) {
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
    // As it was when something last came of a try, and what taking a tool changed in the tries since.
    std::optional<Fingerprint> before;
    Taking ignored;
    // The hints followed since, the last of each try, and whether one has been since the last look.
    std::vector<Followed> in_vain;
    bool tried = false;
    const auto afresh = [&] {
        before.reset();
        ignored = {};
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
            const double pushed_at = game_.trace.now;
            if (!follow_pushed(result)) break;
            give_up += game_.trace.now - pushed_at;
            afresh();
            continue;
        }
        step_ = game_.step();
        if (game_.trace.now >= give_up) {
            result.fault = fmt::format("{} did not end in 20 minutes, at step {}", name_, step_);
            break;
        }
        const Wait hinted = wait_for_hint();
        if (ended()) continue;
        if (hinted == Wait::Unseen) {
            result.fault = fmt::format("{} step {}: `hint {}` stands, and has not shown for {} s", name_, game_.step(),
                                       standing()->text, Hint_Wait + Unseen_Wait);
            break;
        }
        // Once a hint shows after a try, or none stands: whether something came of the tries since the last that did.
        if (!before || tried || (hinted == Wait::None && !in_vain.empty())) {
            if (!before) {
                before = fingerprint();
            } else if (changed(*before, fingerprint(), ignored)) {
                before = fingerprint();
                ignored = {};
                in_vain.clear();
            }
            tried = false;
            if (std::ssize(in_vain) >= Tries) {
                result.fault = nothing_came("");
                break;
            }
            if (ended()) continue;
        }
        if (hinted == Wait::None) {
            // The player takes over only once what the child has followed has come to something.
            if (!in_vain.empty()) {
                result.fault = nothing_came(", and then it went");
                break;
            }
            hand_over(result, false);
            afresh();
            continue;
        }
        if (!ready() || !standing() || !hint_on_screen()) continue;  // it may have gone while a change was looked at

        const Shown_Hint hint = *standing();
        handed_over_ = false;
        missed_now_ = false;
        rubbed_in_vain_ = false;
        before_try_ = fingerprint();
        taken_.reset();
        taking_ = {};
        perform(hint);
        lift();
        if (!fault_.empty()) {
            result.fault = fault_;
            break;
        }
        if (handed_over_) {
            game_.wait(1);  // for the tool to fly home, so that the player can take it
            hand_over(result, true);
            afresh();
            continue;
        }
        if (missed_now_) {
            afresh();
            continue;
        }
        in_vain.push_back(last_);
        if (rubbed_in_vain_) {
            // What the hints before it did is where the next try starts from.
            before.reset();
            ignored = {};
            game_.wait(After_Nothing);
            continue;
        }
        tried = true;
        // A tap may come to something by taking a tool; a drag or a rub must come to more.
        const bool tap_took = last_.kind == Hint_Gesture::Kind::Tap && taken_by_.text == last_.text;
        if (!tap_took) ignored.add(taking_);
        game_.wait(in_vain.size() > 1 ? After_Nothing : After_Progress);
    }
    game_.lift_all();
    if (result.fault.empty()) result.fault = wrong_ending();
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
