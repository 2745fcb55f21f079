#pragma once

#include "host/business/Sheet.h"
#include "host/business/Store.h"

// Taking the rows of a sheet into a company's goods or customers. A row that is already stored is updated,
// and an empty cell leaves the stored value, so a file can be imported again without harm.

namespace kv::host {

struct TImportCounts {
    int Succeeded = 0;
    int Failed = 0;
    bool operator==(const TImportCounts&) const = default;
};

/// What becomes of a row that is already stored.
enum TImportMode { imUpdate, imKeep };

/// Each is one change. A bad row is logged and counted, and the good ones go in.
TImportCounts ImportGoods(TStore& store, const String& nsrsbh, TSheetRows rows, TImportMode mode);
TImportCounts ImportCustomers(TStore& store, const String& nsrsbh, TSheetRows rows, TImportMode mode);

/// Adds what the invoicing machine has and the current company lacks. Nobody is told any counts here, so
/// one bad row refuses the whole file.
void FetchFromMachine(TStore& store, const std::filesystem::path& file, decltype(ImportGoods)& import);

/// The part of an import that goods and customers have in common.
class TImporter {
public:
    virtual ~TImporter() = default;

protected:
    TImporter(TStore& store, TImportMode mode) : store_{store}, mode_{mode} {}

    TImportCounts Run(const std::vector<TRecord>& records, StringView subject);
    /// Stores one record and answers its id. Throws `ERowError` before it changes anything, or not at all.
    virtual int Take(const TRecord& record) = 0;

    bool IsTaken(int id) const { return rowsById_.contains(id); }
    /// Two rows for one id would silently leave only the second.
    void RejectIfTaken(int id) const;
    static void Overlay(String& field, const String& cell) {
        if (!cell.empty()) field = cell;
    }

    TStore& store_;
    const TImportMode mode_;

private:
    std::unordered_map<int, int> rowsById_;
};

}  // namespace kv::host
