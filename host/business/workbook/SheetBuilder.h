#pragma once

#include <cstdint>
#include <map>

#include "host/business/workbook/Workbook.h"

namespace kv {

[[noreturn]] void RaiseNoWorkbook();
[[noreturn]] void RaiseDamagedWorkbook();
[[noreturn]] void RaiseProtectedWorkbook();
[[noreturn]] void RaiseOversizedWorkbook();

/// Both counted from 0.
struct TCellPlace {
    int Row = 0;
    int Column = 0;
};

/// Turns the values of either file format into texts. It also bounds the memory that a file can claim.
class TSheetBuilder {
public:
    /// What a number format makes of a number.
    enum class Shows { Number, Date, TimeOfDay, Duration };

    /// What the workbook shares between its sheets comes first.
    void AddSharedString(WideString text);
    void AddNumberFormat(int id, std::wstring_view pattern);
    void AddCellStyle(int numberFormatId);
    void CountDatesFrom1904() { datesFrom1904_ = true; }
    /// No cell may then be given twice: the rows are refused as damaged.
    void RefuseRepeatedPlaces() { placesAreUnique_ = true; }

    void AddText(TCellPlace place, WideString text);
    void AddSharedText(TCellPlace place, std::size_t index);
    void AddNumber(TCellPlace place, double value, std::size_t style);
    void AddBoolean(TCellPlace place, bool value);

    TSheetRows TakeRows();

private:
    /// As much of a number format as changes the meaning of a cell.
    struct NumberFormat {
        std::size_t LeastDigits = 0;
        Shows What = Shows::Number;
    };

    struct PlacedCell {
        int Row;
        TSheetCell Cell;
    };

    NumberFormat FormatOf(std::size_t style) const;
    void Add(int row, TSheetCell cell);
    /// Accounts for one more thing that is kept.
    void Claim(std::size_t characters);

    std::vector<WideString> sharedStrings_;
    std::map<int, NumberFormat> numberFormats_;
    std::vector<int> styles_;
    bool datesFrom1904_ = false;
    bool placesAreUnique_ = false;
    /// In one block: rows that grew cell by cell would leave the heap full of holes, and slow.
    std::vector<PlacedCell> cells_;
    std::size_t claimed_ = 0;
};

}  // namespace kv
