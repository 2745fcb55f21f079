#pragma once

#include <vector>

#include "platform/rtl/Exception.h"

namespace kv {

/// The contents do not fit a workbook. The message is for the user.
struct EXlsError : Exception {
    using Exception::Exception;
};

/// One sheet of texts, saved as an Excel 97-2003 workbook. Every cell has the text format, so codes keep
/// their zeros and digits and nothing is taken for a formula. Columns are as wide as their contents.
class TXlsSheet {
public:
    static constexpr int kMaxRows = 65536;
    static constexpr int kMaxColumns = 256;
    static constexpr int kMaxCellLength = 32767;

    /// Adds a row below the others. Throws `EXlsError`, and adds nothing, beyond one of the limits.
    void AddRow(const TStringDynArray& cells);
    int RowCount() const { return rowCount_; }

    /// The contents of the file.
    std::string ToBytes() const;
    /// Throws `EOSError` when it fails, and then leaves an existing file as it was.
    void SaveToFile(StringView path) const;

private:
    struct Cell {
        int Row, Column;
        /// Where its text lies in `texts_`.
        std::size_t Offset, Size;
    };

    // One block for all texts: a heap that holds a million small ones grows slow.
    String texts_;
    std::vector<Cell> cells_;
    /// In digits. A Chinese character takes the room of two, just as it takes two bytes.
    std::vector<std::size_t> contentWidths_;
    int rowCount_ = 0;
};

}  // namespace kv
