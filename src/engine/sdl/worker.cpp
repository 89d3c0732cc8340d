/*
 * Runs jobs one at a time on the worker's own thread, leisurely ones only while no urgent one
 * waits. The lock guards both queues.
 */
#include "engine/sdl/worker.h"

#include <SDL.h>

namespace engine::sdl {

void Worker::add(std::deque<Job>& queue, Job job) {
    const std::scoped_lock held(lock_);
    queue.push_back(std::move(job));
    wake_.notify_one();
}

void Worker::work(const std::stop_token& stop) {
    std::unique_lock held(lock_);
    // On a stop, the wait still returns true if jobs remain, hence the second test.
    while (wake_.wait(held, stop, [this] { return !urgent_.empty() || !leisurely_.empty(); }) &&
           !stop.stop_requested()) {
        std::deque<Job>& queue = urgent_.empty() ? leisurely_ : urgent_;
        const Job job = std::move(queue.front());
        queue.pop_front();
        // Let go during the job, so that `add` never waits for it to end.
        held.unlock();
        job();
        held.lock();
    }
    SDL_TLSCleanup();  // SDL does this only for threads of its own
}

}  // namespace engine::sdl
