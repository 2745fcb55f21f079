#pragma once

#include <cstdint>
#include <optional>

#include "host/business/Database.h"

namespace kv::host {

/// Rows of typed values under named fields, packed into one block. A text stays UTF-8 until it is asked
/// for, so filling the table costs little more than reading the rows does.
class TTable {
public:
    explicit TTable(TStringDynArray fieldNames) : fieldNames_{std::move(fieldNames)} {}
    /// All rows of a query, under its column names.
    explicit TTable(TQuery query);

    /// Takes one value for each field.
    template <class... Values>
    void AddRow(const Values&... values) {
        (Add(values), ...);
    }

    int RowCount() const { return static_cast<int>(ends_.size()) / FieldCount(); }
    int FieldCount() const { return static_cast<int>(fieldNames_.size()); }
    const String& FieldName(int field) const { return fieldNames_[field]; }
    /// Case does not count.
    std::optional<int> FindField(StringView name) const;

    // Values convert freely; what is no number reads as 0. Past the last row, every value is null.
    bool IsNull(int row, int field) const { return Cell(row, field).empty(); }
    String Text(int row, int field) const;
    double Number(int row, int field) const;

private:
    /// The first byte of a cell that is not null.
    enum TKind : char { kNumber, kText };

    void Add(double number);
    void Add(StringView text) { Append(kText, ToUtf8(text)); }
    void Add(sqlite3_value* value);
    void Append(TKind kind, std::string_view bytes);
    void EndCell() { ends_.push_back(static_cast<std::uint32_t>(cells_.size())); }
    std::string_view Cell(int row, int field) const;

    TStringDynArray fieldNames_;
    std::string cells_;
    std::vector<std::uint32_t> ends_;
};

}  // namespace kv::host
