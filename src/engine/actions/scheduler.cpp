/*
 * Plays a frame in two passes over a flat list of players. enlist walks a scene's tree and lists
 * its runs with their due times; play fires what falls due from a heap, then blends whatever is
 * not over by the whole frame. The list holds plain pointers, so nodes and runs must outlive play.
 * A stopped run is only marked over, and a later enlist erases it.
 */
#include "engine/actions/scheduler.h"

#include <algorithm>
#include <tuple>

#include "engine/scene/scene.h"

namespace engine {
namespace {

Ticks due_in_frame(const Run& run) {
    return (run.started ? run.action.due() : 0) - run.played;
}

}  // namespace

std::unique_ptr<Run> Scheduler::start(Action action, std::optional<TimerKey> timer) {
    // A run started by a call-back is not among this frame's players, so it begins with the rest
    // of the frame already played. In a frame of 10000 ticks, a timer due at 4000 leaves 6000, and
    // what it starts is due at -6000 in the next frame.
    return std::make_unique<Run>(Run{std::move(action), timer, ++started_, time_left_});
}

void Scheduler::enlist(Scene& scene) {
    enlist(scene, scene);
}

void Scheduler::enlist(Node& node, const Scene& scene) {
    std::erase_if(node.runs_, [](const auto& run) { return run->over; });
    for (const auto& run : node.runs_) players_.push_back({run.get(), &node, &scene, due_in_frame(*run)});
    for (const auto& child : node.children_) enlist(*child, scene);
}

void Scheduler::fire(Player& player, Ticks frame) {
    Run& run = *player.run;
    acting_ = player.scene;
    // Something overdue passes on no lateness, or a chain of 0 s timers would fall ever further behind.
    time_left_ = frame - std::max<Ticks>(player.due, 0);
    if (!run.started) {
        run.started = true;
        run.action.start(*player.node, 0);
    } else if (run.action.fire(*player.node, !player.scene->leaving())) {
        run.over = true;
    }
    // Worked out anew, because play puts the player back in the heap if it falls due again within
    // this frame.
    if (!run.over) player.due = due_in_frame(run);
}

void Scheduler::play(Ticks frame) {
    // The standard heaps keep the largest in front, so the comparison is reversed to bring up the
    // earliest.
    const auto later = [](const Player& a, const Player& b) {
        return std::tie(a.due, a.run->order) > std::tie(b.due, b.run->order);
    };
    falling_due_.reserve(players_.capacity());
    std::ranges::copy_if(players_, std::back_inserter(falling_due_), [=](const Player& p) { return p.due <= frame; });
    std::ranges::make_heap(falling_due_, later);
    while (!falling_due_.empty()) {
        std::ranges::pop_heap(falling_due_, later);
        Player& next = falling_due_.back();
        if (!next.run->over) fire(next, frame);
        if (next.run->over || next.due > frame) {
            falling_due_.pop_back();
        } else {
            std::ranges::push_heap(falling_due_, later);
        }
    }

    time_left_ = 0;
    for (const Player& player : players_) {
        if (player.run->over) continue;
        acting_ = player.scene;
        player.run->played += frame;
        player.run->action.blend(*player.node, player.run->played, !player.scene->leaving());
    }
    acting_ = nullptr;
    players_.clear();
}

}  // namespace engine
