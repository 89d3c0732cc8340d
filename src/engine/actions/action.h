// An action is a value: a tree of beats that a node plays when it is given one to run. `actions.h` has the words
// that build them.
#pragma once

#include <concepts>
#include <functional>
#include <utility>
#include <vector>

#include "engine/actions/ticks.h"

namespace engine {

class Node;

// As a number of repeats: until stopped.
inline constexpr int Endless = -1;

class Action {
public:
    // Changes a node bit by bit. It is called once with `starting`, only to read what it starts from.
    using Tween = std::function<void(Node&, float progress, bool starting)>;
    using Easing = float (*)(float time, float rate);

    // A lambda is a call-back.
    template <std::invocable F>
    Action(F call_back) : Action(from_call_back(std::move(call_back))) {}

    Action(const Action&);
    Action(Action&&) noexcept;
    Action& operator=(const Action&);
    Action& operator=(Action&&) noexcept;
    ~Action();

    // An instant change to the node. Unlike a call-back it still happens on a screen that is being left.
    static Action change(std::function<void(Node&)> edit);
    static Action tween(double seconds, Tween blend);
    // Calls back in every frame, without end.
    static Action each_frame(std::function<void()> call_back);
    static Action in_turn(std::vector<Action> beats);
    static Action at_once(std::vector<Action> parts);
    static Action repeated(int times, Action body);

    // Eases every tween in the action.
    Action eased(Easing easing, float rate = 1) &&;

    // Playing, for the scheduler. Between the moments at which something falls due only tweens move.
    void start(Node& node, Ticks now);
    Ticks due() const;
    // Does the one thing that is due, and tells whether the action is over.
    bool fire(Node& node, bool call_backs);
    void blend(Node& node, Ticks now, bool call_backs);

private:
    enum class Kind { CallBack, Change, Tween, EachFrame, InTurn, AtOnce, Repeat };

    explicit Action(Kind kind, Tween effect = {});
    static Action from_call_back(std::function<void()> call_back);
    bool instant() const;
    std::size_t next_part() const;

    Kind kind_;
    Tween effect_;
    std::vector<Action> parts_;
    Ticks length_ = 0;
    Easing easing_ = nullptr;
    float rate_ = 1;
    int times_ = 0;

    Ticks began_ = 0;
    std::size_t done_ = 0;  // beats, parts or rounds
    bool over_ = false;     // as a part of AtOnce
};

}  // namespace engine
