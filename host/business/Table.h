#pragma once

#include <cstdint>
#include <optional>

#include "host/business/Database.h"

namespace kv::host {

/// Rows of typed values under named fields, packed into a few large blocks that never move. A text stays
/// UTF-8 until it is asked for, so filling the table costs little more than reading the rows does.
class TTable {
public:
    explicit TTable(TStringDynArray fieldNames) : fieldNames_{std::move(fieldNames)} {}
    /// All rows of a query, under its column names.
    explicit TTable(TQuery query);

    /// Takes one value for each field.
    template <class... Values>
    void AddRow(const Values&... values) {
        rows_.push_back(free_);
        (Add(values), ...);
    }

    int RowCount() const { return static_cast<int>(rows_.size()); }
    int FieldCount() const { return static_cast<int>(fieldNames_.size()); }
    const String& FieldName(int field) const { return fieldNames_[field]; }
    /// Case does not count.
    std::optional<int> FindField(StringView name) const;

    // Values convert freely; what is no number reads as 0. Past the last row, every value is null.
    bool IsNull(int row, int field) const { return Cell(row, field).Tag == kNull; }
    String Text(int row, int field) const;
    double Number(int row, int field) const;

private:
    /// A cell's first byte: one of these, or else the length of a short text. A long one's length follows.
    enum TTag : std::uint8_t { kLongText = 253, kNumber, kNull };
    struct TCell {
        std::uint8_t Tag = kNull;
        std::string_view Bytes;
    };

    void Add(double number);
    void Add(StringView text) { AddUtf8(ToUtf8(text)); }
    void Add(sqlite3_value* value);
    void AddUtf8(std::string_view text);
    /// Adds a cell to the last row, and answers where its `size` bytes go.
    char* NewCell(std::uint8_t tag, std::size_t size);
    void MoveRowToNewBlock(std::size_t room);
    static TCell CellAt(const char* start);
    TCell Cell(int row, int field) const;

    TStringDynArray fieldNames_;
    std::vector<std::unique_ptr<char[]>> blocks_;
    /// Where each row's first cell is. The others follow it.
    std::vector<char*> rows_;
    /// What is left of the last block.
    char* free_ = nullptr;
    char* end_ = nullptr;
};

}  // namespace kv::host
