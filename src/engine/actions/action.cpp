/*
 * Plays a tree of beats against a clock of ticks. After start has stamped the tree, the scheduler
 * asks due for the next moment, calls fire to do the one thing that falls on it, and calls blend
 * to move what is under way in between. Progress is kept in the nodes of the tree, so a copied
 * action has its own, and starting again resets it.
 */
#include "engine/actions/action.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Zero, negative and NaN durations all give 0 ticks. The cap is applied before multiplying, so
// that a huge duration stays bounded when it is rounded.
Ticks to_ticks(double seconds) {
    constexpr double Longest = 1e9;
    return seconds > 0 ? std::llround(std::min(seconds, Longest) * TicksPerSecond) : 0;
}

Action::Action(Kind kind, Tween effect) : kind_(kind), effect_(std::move(effect)) {}
Action::Action(const Action&) = default;
Action::Action(Action&&) noexcept = default;
Action& Action::operator=(const Action&) = default;
Action& Action::operator=(Action&&) noexcept = default;
Action::~Action() = default;

Action Action::from_call_back(std::function<void()> call_back) {
    return Action(Kind::CallBack, [call = std::move(call_back)](Node&, float, bool) { call(); });
}

Action Action::change(std::function<void(Node&)> edit) {
    return Action(Kind::Change, [apply = std::move(edit)](Node& node, float, bool) { apply(node); });
}

Action Action::tween(double seconds, Tween blend) {
    Action action(Kind::Tween, std::move(blend));
    action.length_ = to_ticks(seconds);
    return action;
}

Action Action::each_frame(std::function<void()> call_back) {
    Action action = from_call_back(std::move(call_back));
    action.kind_ = Kind::EachFrame;
    action.length_ = Never;
    return action;
}

Action Action::in_turn(std::vector<Action> beats) {
    if (beats.empty()) return tween(0, {});
    if (beats.size() == 1) return std::move(beats.front());
    Action action(Kind::InTurn);
    action.parts_ = std::move(beats);
    return action;
}

Action Action::at_once(std::vector<Action> parts) {
    if (parts.empty()) return tween(0, {});
    Action action(Kind::AtOnce);
    action.parts_ = std::move(parts);
    return action;
}

Action Action::repeated(int times, Action body) {
    // No rounds at all become an empty tween, which is over as soon as it is due.
    if (times == 0) return tween(0, {});
    // Endless rounds of no length would never let the frame end.
    if (times < 0 && body.instant()) body = in_turn({std::move(body), tween(1.0 / 60, {})});
    Action action(Kind::Repeat);
    action.times_ = times;
    action.parts_.push_back(std::move(body));
    return action;
}

// Sets the curve on each part separately, over that part's own time: easing a sequence of two
// moves eases both, not the sequence as a whole. It also replaces a curve that was set deeper in
// the tree earlier.
Action Action::eased(Easing easing, float rate) && {
    easing_ = easing;
    rate_ = rate;
    for (Action& part : parts_) part = std::move(part).eased(easing, rate);
    return std::move(*this);
}

bool Action::instant() const {
    return length_ == 0 && std::ranges::all_of(parts_, &Action::instant);
}

// In a sequence the count of finished beats is the index of the current one, and a repeat has a
// single part. Among parallel parts the earliest due wins, the first listed on a tie; finished
// ones sort last.
std::size_t Action::next_part() const {
    if (kind_ == Kind::InTurn) return done_;
    if (kind_ == Kind::Repeat) return 0;
    const auto soonest =
        std::ranges::min_element(parts_, {}, [](const Action& part) { return part.over_ ? INT64_MAX : part.due(); });
    return static_cast<std::size_t>(soonest - parts_.begin());
}

void Action::start(Node& node, Ticks now) {
    began_ = now;
    done_ = 0;
    over_ = false;
    // The starting call lets the tween read the node's present value. A delay has no effect to
    // call.
    if (kind_ == Kind::Tween && effect_) effect_(node, 0, true);
    // Later beats start only when their turn comes, so they read the node as the earlier ones left
    // it.
    if (kind_ == Kind::InTurn || kind_ == Kind::Repeat) parts_.front().start(node, now);
    if (kind_ == Kind::AtOnce) {
        for (Action& part : parts_) part.start(node, now);
    }
}

Ticks Action::due() const {
    return parts_.empty() ? began_ + length_ : parts_[next_part()].due();
}

bool Action::fire(Node& node, bool call_backs) {
    if (parts_.empty()) {
        // A tween ends on progress 1 without its easing, so it lands on its goal whatever the
        // curve. A muted call-back is skipped but still counts as over.
        if (effect_ && (call_backs || kind_ != Kind::CallBack)) effect_(node, 1, false);
        return true;
    }

    Action& part = parts_[next_part()];
    // Read before firing, which changes the part's state. What follows starts at this tick and not
    // at the frame's time, so rounds do not drift: with a body of 100 ticks begun at 0, they start
    // at 100 and 200 even if a frame comes at 130.
    const Ticks now = part.due();
    if (!part.fire(node, call_backs)) return false;
    part.over_ = true;
    ++done_;

    if (kind_ == Kind::Repeat) {
        // cmp_equal compares by value, so Endless, which is -1, never equals the unsigned count. A
        // plain == would convert it to a huge number.
        if (std::cmp_equal(done_, times_)) return true;
        part.start(node, now);
        return false;
    }
    if (done_ == parts_.size()) return true;
    if (kind_ == Kind::InTurn) parts_[done_].start(node, now);
    return false;
}

void Action::blend(Node& node, Ticks now, bool call_backs) {
    switch (kind_) {
        case Kind::Tween:
            // The length check avoids a division by zero; fire alone finishes a tween of no
            // length. Begun at 100 with a length of 200, a tween at tick 150 has progress 0.25.
            if (effect_ && length_ > 0) {
                const auto time = static_cast<float>(static_cast<double>(now - began_) / static_cast<double>(length_));
                effect_(node, easing_ ? easing_(time, rate_) : time, false);
            }
            break;
        case Kind::EachFrame:
            // A call-back for each frame runs from here, since its own end never falls due in
            // play.
            if (call_backs) effect_(node, 0, false);
            break;
        case Kind::InTurn:
        case Kind::Repeat: parts_[next_part()].blend(node, now, call_backs); break;
        case Kind::AtOnce:
            for (Action& part : parts_) {
                if (!part.over_) part.blend(node, now, call_backs);
            }
            break;
        case Kind::CallBack:
        case Kind::Change: break;
    }
}

}  // namespace engine
