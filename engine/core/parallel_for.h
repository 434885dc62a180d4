#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace qg
{

// Runs work(i) for every i below count, on up to maxThreads threads (the
// caller's among them). The calls must be independent of each other.
template <class Work> void ParallelFor(size_t count, Work&& work, unsigned maxThreads = 8)
{
    std::atomic<size_t> next{0};
    auto run = [&]
    {
        for (size_t i = next++; i < count; i = next++)
            work(i);
    };
    const size_t threads =
        std::min<size_t>(std::clamp(std::thread::hardware_concurrency(), 1u, maxThreads), count);
    std::vector<std::thread> pool;
    for (size_t t = 1; t < threads; ++t)
        pool.emplace_back(run);
    run();
    for (std::thread& t : pool)
        t.join();
}

} // namespace qg
