#pragma once

#include <algorithm>
#include <chrono>
#include <functional>

// How the benchmarks time what they measure.

namespace kv {

template <class Work>
double Milliseconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}.count();
}

/// The best of `runs`: the one that the rest of the machine disturbed least.
inline double BestMilliseconds(int runs, const std::function<double()>& measure) {
    double best = measure();
    for (int run = 1; run < runs; ++run) best = std::min(best, measure());
    return best;
}

}  // namespace kv
