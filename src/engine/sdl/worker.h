// A thread that does slow jobs in order, so that no frame waits for them.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine::sdl {

// Jobs that have not begun when it is destroyed are dropped.
class Worker {
public:
    using Job = std::function<void()>;

    void run(Job job) { add(urgent_, std::move(job)); }
    void run_when_idle(Job job) { add(leisurely_, std::move(job)); }

private:
    void add(std::deque<Job>& queue, Job job);
    void work(const std::stop_token& stop);

    std::mutex lock_;
    std::condition_variable_any wake_;
    std::deque<Job> urgent_;
    std::deque<Job> leisurely_;
    std::jthread thread_{[this](const std::stop_token& stop) { work(stop); }};
};

}  // namespace engine::sdl
