#pragma once

#include <string_view>
#include <vector>

#include "platform/rtl/Exception.h"

namespace kv {

/// A file is no workbook, or is damaged, protected by a password or too large. The message is for the user.
struct EWorkbookError : Exception {
    using Exception::Exception;
};

struct TSheetCell {
    /// Counted from 0.
    int Column = 0;
    /// Untrimmed, and wide because a sheet may hold characters that code page 936 lacks. A number has no
    /// exponent and no decoration (13% is "0.13"), but keeps the zeros of a format such as 000000.
    /// A date reads "2024-01-31", a time of day "09:58:45", and a duration with all its hours "33:58:45".
    WideString Text;
    /// The cell is a number of more than 15 digits, so the spreadsheet has already dropped the last ones.
    bool LostDigits = false;
};

struct TSheetRow {
    /// As the spreadsheet shows it: the first row is 1.
    int Number = 0;
    /// The cells that are not empty, from left to right.
    std::vector<TSheetCell> Cells;

    /// An empty cell where the row has none, also for a negative `column`.
    const TSheetCell& At(int column) const;
};

/// The rows that are not empty, from top to bottom.
using TSheetRows = std::vector<TSheetRow>;

/// Reads the first visible sheet of an .xls or .xlsx file, whatever its name says. Throws `EWorkbookError`,
/// or `EOSError` when the file cannot be read at all.
TSheetRows ReadWorkbook(StringView path);
/// The same for the contents of such a file.
TSheetRows ParseWorkbook(std::string_view bytes);

}  // namespace kv
