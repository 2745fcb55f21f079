/*
 * Takes records in one by one within a single transaction, through the `Take` of a subclass. `Run`
 * notes which row gave which id, and `Take` can use that to reject a second row for the same id.
 */
#include "host/business/Import.h"

#include "host/business/Refusal.h"

namespace kv::host {

void FetchFromMachine(TStore& store, const std::filesystem::path& file, decltype(ImportGoods)& import) {
    store.Database.Transact([&] {
        const TImportCounts counts = import(store, store.Nsrsbh(), ReadStandInFile(file, "开票机"), imKeep);
        // The rows that went in are undone too, because the import ran inside this transaction.
        if (counts.Failed)
            Refuse(Format("开票机数据中有 %d 行有误，未作任何改动。详情见日志。", counts.Failed));
    });
}

TImportCounts TImporter::Run(const std::vector<TRecord>& records, StringView subject) {
    TImportCounts counts;
    store_.Database.Transact([&] {
        for (const TRecord& record : records) {
            try {
                // Noted only after `Take` succeeds, so a failed row does not block a later one.
                rowsById_.emplace(Take(record), record.RowNumber());
                ++counts.Succeeded;
            } catch (const ERowError& error) {
                store_.Warn(Format("导入%s，第 %d 行：%s。", subject, record.RowNumber(), error.Message()));
                ++counts.Failed;
            }
        }
    });
    return counts;
}

void TImporter::RejectIfTaken(int id) const {
    if (IsTaken(id)) throw ERowError{Format("与第 %d 行重复", rowsById_.at(id))};
}

}  // namespace kv::host
