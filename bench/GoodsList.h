#pragma once

#include <chrono>
#include <functional>

#include "views/goods/f_Kelvora_QN_UIJCXX_GoodsInfoManage.h"

// What the benchmarks of the goods list share.

namespace kv {

inline double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}.count();
}

/// The best of `runs`: the one that the rest of the machine disturbed least.
double BestMilliseconds(int runs, const std::function<double()>& measure);

/// Shows the list and lets it load its goods, until its first page is painted.
void OpenGoodsList(TFrm_GoodsInfoManage& view);

}  // namespace kv
