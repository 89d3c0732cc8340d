// Spreads independent pieces of work over threads.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace bake {

// Calls work(0) to work(count - 1), started in that order. The work must not throw.
template <typename Work>
void in_parallel(size_t count, unsigned threads, const Work& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers(std::min<size_t>(std::max(threads, 1U), count));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (size_t index = next++; index < count; index = next++) work(index);
        });
    }
}

}  // namespace bake
