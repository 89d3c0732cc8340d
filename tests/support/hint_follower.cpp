#include "support/hint_follower.h"

#include <fmt/core.h>

#include <cmath>
#include <functional>
#include <sstream>

#include "shell/activity/Hints.h"

namespace harness {
namespace {

constexpr double Patience = 20 * 60;
// How long a hint may take to show before the step counts as one without a hint. Some come a while after a tool's
// work has run its course.
constexpr double Hint_Wait = 12;
// How long a finger that has just taken a tool waits for the hint of where it goes.
constexpr double Holding_Wait = 2;
constexpr int Tries = 3;
// A rub goes on while its hint shows, and at least this long, since a hand may fade in after a pause.
constexpr double Shortest_Rub = 0.5;
constexpr double Longest_Rub = 8;
// A new hint that shows while the finger is still down is followed from there, but not for ever.
constexpr int Deepest_Chain = 6;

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

// What the state of a screen comes to, for telling whether a gesture did anything.
struct Fingerprint {
    const Scene* scene = nullptr;
    int step = 0;
    long progress = 0;
    long tags = 0;
    std::size_t pictures = 0;  // what the shown sprites show
    std::string hint;
    bool operator==(const Fingerprint&) const = default;
};

class Follower {
public:
    // Only the hints that start from now on count.
    explicit Follower(Game& game) : game_(game), scene_(director().front()), first_line_(game.trace.lines().size()) {}

    Following run();
    std::string follow_once();
    void count_from(std::size_t line) { first_line_ = line; }

private:
    bool ended() const { return director().front() != scene_ || game_.level_complete() || !game_.activity(); }
    bool ready() const { return !director().changing() && input().enabled() && !PopupOpen; }
    bool wait_for_hint();
    bool shown(const Node& node) const;
    bool hint_on_screen() const;
    bool is_hint(const Node& node) const;
    std::optional<Shown_Hint> latest(std::size_t after = 0) const;
    Fingerprint fingerprint() const;

    void perform(const Shown_Hint& hint, int depth = 0);
    // After each move: a new hint takes over, with the finger where it is. True if one did.
    bool taken_over(const Shown_Hint& hint, int depth);
    void lift();

    Game& game_;
    const Scene* scene_;
    std::size_t first_line_;
    bool finger_down_ = false;
    // The last gesture took a tool that no hint leads on.
    bool handed_over_ = false;
};

bool Follower::shown(const Node& node) const {
    for (const Node* part = &node; part; part = part->parent()) {
        if (!part->visible || part->scale.x == 0 || part->scale.y == 0) return false;
    }
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    if (sprite && sprite->opacity == 0) return false;
    return game_.visible_area().contains(game_.centre_of(node));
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

std::optional<Shown_Hint> Follower::latest(std::size_t after) const {
    const auto& lines = game_.trace.lines();
    for (std::size_t i = lines.size(); i > std::max(first_line_, after); --i) {
        if (lines[i - 1].kind == "hint") return parse(i, lines[i - 1].text);
    }
    return std::nullopt;
}

Fingerprint Follower::fingerprint() const {
    Fingerprint print{.scene = director().front(), .step = game_.step(), .hint = {}};
    for (const ProgressBar* bar : game_.all<ProgressBar>()) print.progress += std::lround(bar->percent() * 10);
    for (const Node* node : game_.all<Node>()) {
        print.tags += node->tag;
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        if (sprite && !is_hint(*sprite) && shown(*sprite))
            print.pictures += std::hash<std::string>{}(sprite->image_path());
    }
    if (const auto hint = latest()) print.hint = hint->text;
    return print;
}

void Follower::lift() {
    if (finger_down_) game_.up();
    finger_down_ = false;
}

bool Follower::taken_over(const Shown_Hint& hint, int depth) {
    if (depth >= Deepest_Chain) return false;
    const auto newer = latest(hint.line);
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
            // A tool taken, and nothing shows where it goes: that part of the step has no hint.
            if (!carrying && game_.holding() &&
                !game_.wait_until([&] { return ended() || latest(hint.line); }, Holding_Wait)) {
                lift();
                handed_over_ = true;
                return;
            }
            if (ended() || taken_over(hint, depth)) return;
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
                if (rubbed >= Longest_Rub || (rubbed >= Shortest_Rub && !hint_on_screen())) break;
                game_.slide(stops[i % stops.size()], 15);
                if (ended() || taken_over(hint, depth)) return;
            }
            break;
        }
    }
    lift();
}

bool Follower::wait_for_hint() {
    return game_.wait_until([&] { return ended() || (ready() && hint_on_screen() && latest()); }, Hint_Wait);
}

std::string Follower::follow_once() {
    if (!wait_for_hint() || ended()) return {};
    const Shown_Hint hint = *latest();
    perform(hint);
    lift();
    return hint.text;
}

Following Follower::run() {
    Following result;
    const double give_up = game_.trace.now + Patience;
    std::optional<Fingerprint> before;
    int in_vain = 0;

    while (!ended()) {
        if (game_.trace.now >= give_up) {
            result.fault = fmt::format("{} did not end in 20 minutes, at step {}", game_.screen_name(), game_.step());
            break;
        }
        const bool hinted = wait_for_hint();
        if (ended()) break;
        if (!hinted) {
            result.unhinted.insert({game_.screen_name(), game_.step(), false});
            game_.play_one_turn();
            before.reset();
            continue;
        }
        const Fingerprint now = fingerprint();
        in_vain = before == now ? in_vain + 1 : 0;
        before = now;
        if (in_vain >= Tries) {
            result.fault = fmt::format("{} step {}: `hint {}` was followed {} times in a row, and nothing came of it",
                                       game_.screen_name(), game_.step(), now.hint, Tries);
            break;
        }
        handed_over_ = false;
        perform(*latest());
        lift();
        if (handed_over_) {
            result.unhinted.insert({game_.screen_name(), game_.step(), true});
            game_.wait(1);  // for the tool to fly home, so that the player can take it
            game_.play_one_turn();
            before.reset();
            continue;
        }
        // A child who sees nothing come of it waits a little before trying again.
        game_.wait(in_vain > 0 ? 1.5 : 0.2);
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
