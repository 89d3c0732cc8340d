#include "support/hint_follower.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <sstream>
#include <tuple>

#include "shell/activity/Hints.h"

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
// A new hint that shows while the finger is still down is followed from there, but not for ever.
constexpr int Deepest_Chain = 6;
// A child who sees nothing come of a try waits a little before the next.
constexpr double After_Progress = 0.2;
// How a change of a node alone is checked: looked at again, this often and this far apart, with nobody touching.
constexpr int Looks = 4;
constexpr double Look_Apart = 0.25;
constexpr double After_Nothing = 1.5;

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

// What a node shows of what a child can change.
// What a node at rest shows of what a child can change. Its own flags only, so that a parent that blinks or walks
// changes nothing of it.
struct Node_State {
    bool visible = false;
    int opacity = 0;
    std::size_t picture = 0;
    long fill = 0;
    // Whether some of it is on the screen: -1 while something above it moves, which leaves that open.
    int on_screen = -1;

    bool hidden() const { return !visible || opacity == 0; }
    bool operator==(const Node_State& other) const {
        return std::tie(visible, opacity, picture, fill) ==
                   std::tie(other.visible, other.opacity, other.picture, other.fill) &&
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
};

enum class Wait { Shown, None, Unseen };

class Follower {
public:
    // Hints told as the screen was built count.
    explicit Follower(Game& game);

    Following run();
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
    // What changed: the screen, step, tool or a tag, or else the nodes that did.
    bool changed_outright(const Fingerprint& before, const Fingerprint& now) const;
    std::set<const Node*> changed_nodes(const Fingerprint& before, const Fingerprint& now) const;
    bool changed(const Fingerprint& before, const Fingerprint& now);
    void hand_over(Following& result, bool holding);

    void perform(const Shown_Hint& hint, int depth = 0);
    // After each move: a new hint takes over, with the finger where it is. True if one did.
    bool taken_over(const Shown_Hint& hint, int depth);
    void lift();

    Game& game_;
    const Scene* scene_;
    std::size_t first_line_ = 0;
    bool finger_down_ = false;
    // The last gesture took a tool, and the hint went without another that leads it on.
    bool handed_over_ = false;
    // Nodes at rest that have been seen to change by themselves, by a timer: they count no more.
    std::set<const Node*> restless_;
};

Follower::Follower(Game& game) : game_(game), scene_(director().front()) {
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
                      .tags = {}};
    for (const Node* node : game_.all<Node>()) {
        if (dynamic_cast<const Particles*>(node)) continue;
        print.tags[node] = node->tag;
        bool of_a_hint = false;
        bool still = true;
        for (const Node* part = node; part; part = part->parent()) {
            of_a_hint = of_a_hint || is_hint(*part);
            still = still && !part->busy();
        }
        if (of_a_hint) continue;
        if (node->busy()) {
            print.moving.insert(node);
            continue;
        }
        Node_State& state = print.resting[node];
        state.visible = node->visible;
        state.opacity = node->opacity;
        if (const auto* sprite = dynamic_cast<const Sprite*>(node))
            state.picture = std::hash<std::string>{}(sprite->image_path());
        if (const auto* bar = dynamic_cast<const ProgressBar*>(node)) state.fill = std::lround(bar->percent() * 10);
        if (still) state.on_screen = game_.visible_area().meets(node->box_in(game_.screen())) ? 1 : 0;
    }
    return print;
}

bool Follower::changed_outright(const Fingerprint& before, const Fingerprint& now) const {
    if (before.scene != now.scene || before.step != now.step || before.holding != now.holding) return true;
    for (const auto& [node, tag] : before.tags) {
        const auto is = now.tags.find(node);
        if (is == now.tags.end() ? before.resting.contains(node) : is->second != tag) return true;
    }
    return false;
}

// A thing that was at rest counts once it has come to rest again changed, and a thing that moved, once it has stopped
// and hidden. An animation, a loop or a walk runs as actions and does not count, nor what comes and goes meanwhile,
// such as bubbles and bursts.
std::set<const Node*> Follower::changed_nodes(const Fingerprint& before, const Fingerprint& now) const {
    std::set<const Node*> nodes;
    for (const auto& [node, state] : now.resting) {
        if (restless_.contains(node)) continue;
        const auto was = before.resting.find(node);
        if (was != before.resting.end() ? was->second != state : before.moving.contains(node) && state.hidden())
            nodes.insert(node);
    }
    return nodes;
}

bool Follower::changed(const Fingerprint& before, const Fingerprint& now) {
    if (changed_outright(before, now)) return true;
    std::set<const Node*> nodes = changed_nodes(before, now);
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

void Follower::perform(const Shown_Hint& hint, int depth) {
    const Vec2 start = hint.path.front();
    const bool carrying = finger_down_;
    if (finger_down_) {
        game_.slide(start, 15);
    } else {
        game_.down(start);
        finger_down_ = true;
    }
    if (ended() || taken_over(hint, depth)) return;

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
            for (std::size_t i = 1; i < hint.path.size(); ++i) {
                game_.slide(hint.path[i], 30);
                if (ended() || taken_over(hint, depth)) return;
            }
            break;
        case Hint_Gesture::Kind::Rub: {
            std::vector<Vec2> stops = hint.path;
            if (stops.size() == 1) stops.push_back(start + Vec2{15, 10});
            const double began = game_.trace.now;
            for (std::size_t i = 1;; ++i) {
                const double rubbed = game_.trace.now - began;
                if (rubbed >= Longest_Rub || (rubbed >= Shortest_Rub && !standing())) break;
                game_.slide(stops[i % stops.size()], 15);
                if (ended() || taken_over(hint, depth)) return;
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
    if (wait_for_hint() != Wait::Shown || ended()) return {};
    const Shown_Hint hint = *standing();
    perform(hint);
    lift();
    return hint.text;
}

void Follower::hand_over(Following& result, bool holding) {
    ++result.unhinted[{game_.screen_name(), game_.step(), holding}];
    game_.play_one_turn();
}

Following Follower::run() {
    Following result;
    const double give_up = game_.trace.now + Patience;
    // As it was when something last came of a try.
    std::optional<Fingerprint> before;
    // The hints followed since, and whether one has been since the last look.
    std::vector<std::string> in_vain;
    bool tried = false;

    while (!ended()) {
        if (game_.trace.now >= give_up) {
            result.fault = fmt::format("{} did not end in 20 minutes, at step {}", game_.screen_name(), game_.step());
            break;
        }
        const Wait hinted = wait_for_hint();
        if (ended()) break;
        if (hinted == Wait::Unseen) {
            result.fault = fmt::format("{} step {}: `hint {}` stands, and has not shown for {} s", game_.screen_name(),
                                       game_.step(), standing()->text, Hint_Wait + Unseen_Wait);
            break;
        }
        if (hinted == Wait::None) {
            hand_over(result, false);
            before.reset();
            in_vain.clear();
            tried = false;
            continue;
        }
        if (!before || tried) {
            if (const Fingerprint now = fingerprint(); !before || changed(*before, now)) {
                before = fingerprint();
                in_vain.clear();
            }
            tried = false;
            if (std::ssize(in_vain) >= Tries) {
                const bool same = std::ranges::all_of(in_vain, [&](const auto& text) { return text == in_vain[0]; });
                result.fault =
                    fmt::format("{} step {}: `hint {}` {} {} times in a row, and nothing came of it",
                                game_.screen_name(), game_.step(), in_vain.back(),
                                same ? "was followed" : "and the hints before it were each followed once,", Tries);
                break;
            }
            continue;  // the hint may have gone while a change was looked at
        }
        const Shown_Hint hint = *standing();
        handed_over_ = false;
        perform(hint);
        lift();
        tried = true;
        in_vain.push_back(hint.text);
        if (handed_over_) {
            game_.wait(1);  // for the tool to fly home, so that the player can take it
            hand_over(result, true);
            before.reset();
            in_vain.clear();
            tried = false;
            continue;
        }
        game_.wait(in_vain.size() > 1 ? After_Nothing : After_Progress);
    }
    game_.lift_all();
    return result;
}

}  // namespace

Following follow_hints(Game& game) {
    return Follower(game).run();
}

std::string follow_next_hint(Game& game, std::size_t since) {
    Follower follower(game);
    follower.count_from(since);
    return follower.follow_once();
}

}  // namespace harness
