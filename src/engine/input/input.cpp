/*
 * Queues touches and keys as they arrive and hands them to the front scene's listeners once a
 * frame, in deliver. A listener that takes a finger at its start gets a claim, and moves and ends
 * reach only those with a claim on that finger. Call-backs may disable listeners or change the
 * scene, so the conditions are checked again before each listener. A claim that is over keeps its
 * place with a null listener until deliver has finished, so that walks over claims_ stay valid.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "engine/scene/director.h"

namespace engine {

void Input::touch(Phase phase, int finger, Vec2 pixel) {
    const Size frame = director().frame_size();
    const Size design = director().design_size();
    // Pixels count down from the top, design points up from the bottom. With a frame of 640 by
    // 1136 and a design of 320 by 568, pixel (100, 36) becomes (50, 550).
    const Vec2 location{pixel.x * (design.width / frame.width),
                        (frame.height - pixel.y) * (design.height / frame.height)};
    if (phase == Phase::Moved) {  // only a finger's latest move counts in a frame
        std::erase_if(waiting_, [=](const Event& e) { return e.phase == Phase::Moved && e.touch.finger == finger; });
    }
    waiting_.push_back({phase, {finger, location}});
}

void Input::release_key(int code) {
    waiting_.push_back({.is_key = true, .code = code});
}

bool Input::open() const {
    return enabled_ && !director().changing() && !director().ended();
}

void Input::deliver() {
    // After an interruption the queued events are dropped and the claims cancelled, so no listener
    // goes on waiting for a finger's end.
    if (std::exchange(interrupted_, false)) {
        waiting_.clear();
        forget_fingers();
    }
    // The loop holds iterators into waiting_, so listeners must not queue events from their
    // call-backs.
    for (auto event = waiting_.begin(); event != waiting_.end();) {
        auto next = event + 1;
        if (event->is_key) {
            key(event->code);
        } else if (event->phase == Phase::Began) {
            begin(event->touch);
        } else if (event->phase == Phase::Moved) {
            // Neighbouring moves go out as one batch: moves of fingers 1 and 2 followed by an end
            // make one call of move, then one of end.
            next = std::find_if(event, waiting_.end(), [](const Event& e) { return e.phase != Phase::Moved; });
            move({event, next});
        } else {
            end(event->touch, event->phase == Phase::Cancelled);
        }
        event = next;
    }
    waiting_.clear();
    std::erase_if(claims_, [](const Claim& claim) { return !claim.listener; });
}

void Input::gather() {
    front_to_back_.clear();
    if (Scene* scene = director().front(); scene && open()) gather(*scene);
}

void Input::gather(Node& node) {
    auto child = node.children_.rbegin();
    // Relies on children_ being sorted by z. Children at -1, 0 and 2 are visited as 2, 0, the node
    // itself, then -1, which is front to back.
    for (; child != node.children_.rend() && (*child)->z() >= 0; ++child) gather(**child);
    if (node.listener_) front_to_back_.push_back(node.listener_.get());
    for (; child != node.children_.rend(); ++child) gather(**child);
}

void Input::begin(const Touch& touch) {
    end(touch, true);  // in case this finger's last end never came
    // Gathered only now, since the call-backs of end may have changed the tree.
    gather();
    for (Listener* listener : front_to_back_) {
        if (!listener->enabled || !open()) continue;
        if (listener->touches_began) listener->touches_began({&touch, 1});
        const bool claimed = listener->began && listener->began(touch);
        // Listeners with the joint call-backs get a claim even if began is absent or declines, but
        // only a true claim can swallow the touch. Listeners behind a swallowing one get no claim,
        // and so hear nothing more of this finger.
        if (claimed || listener->touches_moved || listener->touches_ended) claims_.push_back({listener, touch});
        if (claimed && listener->swallows) break;
    }
}

void Input::move(std::span<const Event> moves) {
    gather();
    for (Listener* listener : front_to_back_) {
        moved_together_.clear();
        for (const Event& event : moves) {
            const auto is_this = [&](const Claim& c) {
                return c.listener == listener && c.touch.finger == event.touch.finger;
            };
            // Looked up for each move, because the call-back for one finger may cost the listener
            // its claim on another.
            if (!listener->enabled || !open() || std::ranges::none_of(claims_, is_this)) continue;
            moved_together_.push_back(event.touch);
            if (listener->moved) listener->moved(event.touch);
        }
        // Two claimed fingers that moved give two calls of moved, then a single joint one with
        // both touches.
        if (listener->touches_moved && !moved_together_.empty()) listener->touches_moved(moved_together_);
    }
}

void Input::end(const Touch& touch, bool cancelled) {
    for (Claim& claim : claims_) {
        if (!claim.listener || claim.touch.finger != touch.finger) continue;
        // The claim is given up before any call-back runs, so a nested cancellation cannot end it
        // twice.
        Listener& listener = *std::exchange(claim.listener, nullptr);
        // A listener that was switched off meanwhile, or a scene that is changing, gets forgotten
        // instead of a regular end, so it can still let go of the finger.
        if (cancelled || !listener.enabled || !open()) {
            if (listener.forgotten) listener.forgotten(touch);
            continue;
        }
        if (listener.ended) listener.ended(touch);
        if (listener.touches_ended) listener.touches_ended({&touch, 1});
    }
}

// Keys are neither claimed nor swallowed: they pass from front to back for as long as input stays
// open.
void Input::key(int code) {
    gather();
    for (Listener* listener : front_to_back_) {
        if (listener->key_released && open()) listener->key_released(code);
    }
}

void Input::forget_fingers() {
    // end clears all claims on a finger at once, so further claims on the same finger find nothing
    // left to cancel.
    for (const Claim& claim : claims_) end(claim.touch, true);
}

// Needed before a listener with a claim is destroyed, since claims_ holds plain pointers. It calls
// nothing on the listener.
void Input::forget(const Listener& listener) {
    for (Claim& claim : claims_) {
        if (claim.listener == &listener) claim.listener = nullptr;
    }
}

}  // namespace engine
