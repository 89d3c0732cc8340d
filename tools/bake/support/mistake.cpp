/*
 * Keeps the texts of mistakes in a locked, sorted set, so a repeated one is reported once;
 * attempt() relies on at() to turn other standard exceptions into Mistakes first.
 */
#include "bake/support/mistake.h"

namespace bake {

void Mistakes::attempt(const Place& place, const std::function<void()>& work) {
    try {
        at(place, work);
    } catch (const Mistake& mistake) {
        add(mistake);
    }
}

void Mistakes::add(const Mistake& mistake) {
    const std::lock_guard lock(mutex_);
    messages_.insert(mistake.what());
}

std::set<std::string> Mistakes::messages() const {
    const std::lock_guard lock(mutex_);
    return messages_;
}

}  // namespace bake
