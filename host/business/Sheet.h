#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "host/business/workbook/Workbook.h"

namespace kv::host {

/// Why one row of a sheet cannot be taken.
struct ERowError : Exception {
    using Exception::Exception;
};

using TColumnsByHeading = std::map<String, int, std::less<>>;

/// A row whose cells are found by their headings. A missing column reads like an empty cell, and a cell that
/// cannot be what is asked for throws `ERowError`.
class TRecord {
public:
    TRecord(const TColumnsByHeading& columns, const TSheetRow& row) : columns_{&columns}, row_{&row} {}

    int RowNumber() const { return row_->Number; }
    bool IsBlank(StringView heading) const;
    /// Trimmed. A character that code page 936 lacks is refused, never replaced.
    String Text(StringView heading) const;
    String RequiredText(StringView heading) const;
    std::optional<double> Number(StringView heading) const;
    std::optional<bool> Flag(StringView heading) const;

private:
    const TSheetCell& Cell(StringView heading) const;

    const TColumnsByHeading* columns_;
    const TSheetRow* row_;
};

/// The rows below the one that holds the headings, which is the first with `keyHeading` in it. A sheet
/// without such a row is refused.
class TSheet {
public:
    TSheet(TSheetRows rows, StringView keyHeading);
    TSheet(const TSheet&) = delete;

    std::vector<TRecord> Records;

private:
    TSheetRows rows_;
    TColumnsByHeading columns_;
};

/// Reads a workbook that the user chose; what goes wrong is refused with its reason.
TSheetRows ReadImportFile(const String& path);

/// Lines of cells with `separator` between them.
TSheetRows ParseLines(std::wstring_view text, wchar_t separator);
/// Reads the UTF-8 lines, with tabs between their cells, that stand in for `source`.
TSheetRows ReadStandInFile(const std::filesystem::path& path, const String& source);

}  // namespace kv::host
