// export_growth: ten times the rows may take about ten times as long to export.

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/rtl/Format.h"
#include "platform/xls/XlsSheet.h"
#include "tests/support/Paths.h"

namespace kv {
namespace {

constexpr int kFewRows = 6000;
constexpr int kManyRows = 60000;
constexpr double kLimit = 13;
constexpr int kRuns = 7;

TStringDynArray GoodsRow(int number) {
    const String price = FloatToFixed(number / 100.0, 2);
    return {Format("%.8d", number),
            Format("不锈钢保温杯 %d 型", number),
            "0.13",
            Format("%d ml", number % 900),
            "个",
            price,
            price,
            "1080310010000000000",
            "金属制日用品",
            "否",
            "",
            Format("第 %d 批", number / 50)};
}

double ExportMilliseconds(int rows) {
    const auto start = std::chrono::steady_clock::now();
    TXlsSheet sheet;
    for (int row = 0; row < rows; ++row) sheet.AddRow(GoodsRow(row));
    sheet.SaveToFile(ScratchFile("export.xls"));
    return std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}.count();
}

/// The best run is the one that the rest of the machine disturbed least.
double BestMilliseconds(int rows) {
    double best = ExportMilliseconds(rows);
    for (int run = 1; run < kRuns; ++run) best = std::min(best, ExportMilliseconds(rows));
    return best;
}

}  // namespace
}  // namespace kv

int main() {
    using namespace kv;
    const double few = BestMilliseconds(kFewRows), many = BestMilliseconds(kManyRows);
    std::printf("export_growth %.1f (limit %.0f): %.0f ms / %.0f ms\n", many / few, kLimit, many, few);
    return many / few > kLimit;
}
