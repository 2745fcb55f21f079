#include "bench/GoodsList.h"

#include <algorithm>

#include "tests/support/Desktop.h"

namespace kv {

double BestMilliseconds(int runs, const std::function<double()>& measure) {
    double best = measure();
    for (int run = 1; run < runs; ++run) best = std::min(best, measure());
    return best;
}

void OpenGoodsList(TFrm_GoodsInfoManage& view) {
    ShowAndWait(view);
    // The goods are loaded by a posted message, and the page is painted after that.
    Pump();
    UpdateWindow(view.List->Handle());
}

}  // namespace kv
