// open_goods: with 100,000 goods stored, opening the goods list until its first page is painted may take up
// to three times as long as reading every row and column of the same query in SQLite alone.

#include "bench/GoodsList.h"
#include "bench/Report.h"
#include "bench/Timing.h"
#include "host/business/Business.h"
#include "host/business/Catalogue.h"
#include "host/business/GoodsManager.h"
#include "platform/rtl/Format.h"
#include "tests/support/Paths.h"
#include "tests/support/ScriptedHost.h"

namespace kv {
namespace {

constexpr int kGoods = 100000;
constexpr double kLimit = 3;
constexpr int kRuns = 5;

// Fills the store inside a single transaction, so that SQLite does not commit once for each of the
// 100,000 goods.
void StoreGoods(host::TStore& store) {
    store.Database.Transact([&store] {
        host::TCatalogue catalogue{store, store.Nsrsbh()};
        for (int number = 0; number < kGoods; ++number) {
            // Every third good, starting with number 0, has no class code or name; 1 and 2 have
            // both, 3 has neither.
            const bool coded = number % 3 != 0;
            catalogue.Save({.Code = Format("B%.8d", number),
                            .Name = Format("不锈钢保温杯 %d 型", number),
                            .Model = Format("%d ml", number % 900),
                            .Unit = "个",
                            .Remark = Format("第 %d 批", number / 50),
                            .Rate = 0.13,
                            .Price = number / 100.0,
                            .ClassCode = coded ? "1080310010000000000" : "",
                            .ClassName = coded ? "金属制日用品" : "",
                            .Preferential = false,
                            .Preference = "",
                            .ZeroRateKind = "",
                            .ExternalCode = ""});
        }
    });
}

std::size_t bytesRead = 0;

// The baseline: runs the goods manager's own search statement and fetches every column of every
// row, without any view. Preparing the query is inside the timed part too.
double SqliteMilliseconds(host::TStore& store) {
    return Milliseconds([&store] {
        const host::TQuery query =
            store.Database.Query(host::TGoodsManager::SearchSql, store.Nsrsbh(), String{});
        sqlite3_stmt* statement = query.Statement();
        const int columns = sqlite3_column_count(statement);
        while (sqlite3_step(statement) == SQLITE_ROW)
            for (int column = 0; column < columns; ++column) {
                // The text is asked for first because that call may convert the value; the byte
                // count after it is then the length of that text.
                sqlite3_column_text(statement, column);
                bytesRead += sqlite3_column_bytes(statement, column);
            }
    });
}

double OpenMilliseconds(host::TBusiness& business) {
    // It answers for the message boxes, the progress window and the current company.
    ScriptedHost host;
    // Must be the company that StoreGoods saved the goods under, so that the view and the baseline
    // look at the same ones.
    host.Nsrsbh = business.Store->Nsrsbh();
    // Declared outside the timed part, so that the view can still be checked afterwards and its
    // destruction is not counted.
    Owned<TFrm_GoodsInfoManage> view;
    const double milliseconds = Milliseconds([&] {
        view = Make<TFrm_GoodsInfoManage>();
        host.Inject(*view);
        // The real business objects have to be in place before OpenGoodsList, which makes the view
        // load its goods.
        view->GoodsManager = business.Goods;
        view->BasicInfoOperator = business.BasicInfo;
        view->PreferentialdutyKinds = business.ExemptionKinds;
        OpenGoodsList(*view);
    });
    // A list that loaded only some of the goods would look fast, so it must hold at least kGoods
    // rows before the time counts.
    Require(view->List->RootNodeCount() >= kGoods,
            Format("the goods list shows %d goods", view->List->RootNodeCount()));
    return milliseconds;
}

}  // namespace
}  // namespace kv

int main() {
    using namespace kv;
    const std::filesystem::path folder = ScratchDir() / "open_goods";
    // Starts from an empty folder, so that goods stored by an earlier run cannot add to these.
    std::filesystem::remove_all(folder);
    host::TBusiness business{folder, [](const String&) {}};
    StoreGoods(*business.Store);

    const double sqlite = BestMilliseconds(kRuns, [&] { return SqliteMilliseconds(*business.Store); });
    const double open = BestMilliseconds(kRuns, [&] { return OpenMilliseconds(business); });
    // If SQLite alone takes 100 ms, opening the list may take up to 300 ms.
    const bool met =
        Report("open_goods", open / sqlite, kLimit,
               Format("%.0f ms to the first painted list / %.0f ms in SQLite alone", open, sqlite));
    return met ? 0 : 1;
}
