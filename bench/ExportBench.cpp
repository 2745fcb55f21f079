// export_growth: exporting ten times the ticked goods may take about ten times as long. The goods list
// exports them as a user would: ticked all, and 导出 clicked.

#include <algorithm>

#include "bench/GoodsList.h"
#include "bench/Report.h"
#include "bench/Timing.h"
#include "platform/forms/Dialogs.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Scope.h"
#include "tests/support/MemoryDataSet.h"
#include "tests/support/Paths.h"
#include "tests/support/ScriptedHost.h"

namespace kv {
namespace {

// A tenth of kManyRows, so time that grows in proportion to the rows gives a ratio of 10.
constexpr int kFewRows = 6000;
constexpr int kManyRows = 60000;
// The limit leaves room above that 10: if 6000 goods take 100 ms, 60000 may take up to 1300 ms.
constexpr double kLimit = 13;
constexpr int kRuns = 7;

const TStringDynArray kFields{"SPID",  "SPBM",   "SPMC",   "SLV",    "GGXH",   "JLDW", "DJ",
                              "HSJBZ", "SSFLBM", "SSFLMC", "XSYHZC", "YHZCDM", "BZ"};

// Makes one value from the record's number; the cases follow the order of kFields, and the default
// is BZ. Number 1234 gives the code 00001234, the model "334 ml" (1234 % 900) and the price 12.34.
TFieldValue GoodsField(int number, int field) {
    switch (field) {
        case 0: return number;
        case 1: return Format("%.8d", number);
        case 2: return Format("不锈钢保温杯 %d 型", number);
        case 3: return "0.13";
        case 4: return Format("%d ml", number % 900);
        case 5: return "个";
        case 6: return FloatToFixed(number / 100.0, 2);
        case 7: return number % 2;
        case 8: return "1080310010000000000";
        case 9: return "金属制日用品";
        case 10: return "N";
        case 11: return "";
        default: return Format("第 %d 批", number / 50);
    }
}

double ExportMilliseconds(int rows) {
    ScriptedHost host;
    TFieldValue value;
    host.Answer("GetGoodsInfoByCodeOrName",
                Ref<IDataSet>{MakeRef<TMemoryDataSet>(kFields, rows,
                                                      [&value](int record, int field) -> const TFieldValue& {
                                                          // The callback hands back a reference, so the value
                                                          // has to live outside it. Each call overwrites the
                                                          // one before.
                                                          return value = GoodsField(record, field);
                                                      })});
    const Owned<TFrm_GoodsInfoManage> view = Make<TFrm_GoodsInfoManage>();
    host.Inject(*view);
    OpenGoodsList(*view);
    view->List->SelectAll(true);
    // Stands in for the file dialog while the export runs, so that the click does not wait for a
    // user.
    const ScopedValue<decltype(ChooseFile)> chooseFile{
        ChooseFile, [](const TOpenDialog&) -> std::optional<String> { return ScratchFile("export.xls"); }};
    // Drops what was recorded while the list opened, so that the search below sees only the calls
    // made by the export.
    host.TakeCalls();

    // Only the click is timed; building the view, loading the goods and ticking them stay outside.
    const double milliseconds = Milliseconds([&] { view->btnExport->Click(); });
    const TStringDynArray calls = host.TakeCalls();
    const String told = Format("ShowInfo(商品信息导出成功,本次共导出%d条商品记录。)", rows);
    // The message must carry the full count, because an export that failed or skipped goods would
    // finish early and give too good a figure.
    Require(std::find(calls.begin(), calls.end(), told) != calls.end(),
            Format("%d goods were not exported", rows));
    return milliseconds;
}

}  // namespace
}  // namespace kv

int main() {
    using namespace kv;
    const double few = BestMilliseconds(kRuns, [] { return ExportMilliseconds(kFewRows); });
    const double many = BestMilliseconds(kRuns, [] { return ExportMilliseconds(kManyRows); });
    const bool met = Report("export_growth", many / few, kLimit,
                            Format("%.0f ms / %.0f ms for %d and %d rows", many, few, kManyRows, kFewRows));
    return met ? 0 : 1;
}
