#include "host/business/Table.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/rtl/Format.h"
#include "platform/rtl/Routines.h"

namespace kv::host {
namespace {

constexpr std::size_t kBlockSize = 256 * 1024;

template <class T>
T Load(const char* from) {
    T value;
    std::memcpy(&value, from, sizeof value);
    return value;
}

/// Answers the place after the value.
template <class T>
char* Store(char* to, T value) {
    std::memcpy(to, &value, sizeof value);
    return to + sizeof value;
}

}  // namespace

TTable::TTable(TQuery query) {
    sqlite3_stmt* statement = query.Statement();
    const int count = sqlite3_column_count(statement);
    for (int column = 0; column < count; ++column)
        fieldNames_.emplace_back(sqlite3_column_name(statement, column));
    while (query.Next()) {
        rows_.push_back(free_);
        for (int column = 0; column < count; ++column) Add(sqlite3_column_value(statement, column));
    }
}

std::optional<int> TTable::FindField(StringView name) const {
    for (int field = 0; field < FieldCount(); ++field)
        if (fieldNames_[field].size() == name.size() && SameText(fieldNames_[field], name)) return field;
    return std::nullopt;
}

String TTable::Text(int row, int field) const {
    const TCell cell = Cell(row, field);
    return cell.Tag == kNumber ? FloatToStr(Load<double>(cell.Bytes.data())) : FromUtf8(cell.Bytes);
}

double TTable::Number(int row, int field) const {
    const TCell cell = Cell(row, field);
    return cell.Tag == kNumber ? Load<double>(cell.Bytes.data()) : TryStrToFloat(cell.Bytes).value_or(0);
}

void TTable::Add(double number) {
    Store(NewCell(kNumber, sizeof number), number);
}

void TTable::Add(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
        case SQLITE_NULL: NewCell(kNull, 0); break;
        case SQLITE_INTEGER:
        case SQLITE_FLOAT: Add(sqlite3_value_double(value)); break;
        default: AddUtf8(BytesOf(value));
    }
}

void TTable::AddUtf8(std::string_view text) {
    const std::size_t size = text.size();
    std::ranges::copy(text, size < kLongText ? NewCell(static_cast<std::uint8_t>(size), size)
                                             : Store(NewCell(kLongText, sizeof size + size), size));
}

char* TTable::NewCell(std::uint8_t tag, std::size_t size) {
    const std::size_t needed = sizeof tag + size;
    if (needed > static_cast<std::size_t>(end_ - free_)) MoveRowToNewBlock(needed);
    return Store(std::exchange(free_, free_ + needed), tag);
}

void TTable::MoveRowToNewBlock(std::size_t room) {
    char*& row = rows_.back();
    const std::size_t size = std::max<std::size_t>(kBlockSize, (free_ - row) + room);
    char* block = blocks_.emplace_back(std::make_unique_for_overwrite<char[]>(size)).get();
    free_ = std::copy(row, free_, block);
    end_ = block + size;
    row = block;
}

TTable::TCell TTable::CellAt(const char* start) {
    const auto tag = Load<std::uint8_t>(start++);
    switch (tag) {
        case kNull: return {tag, {start, 0}};
        case kNumber: return {tag, {start, sizeof(double)}};
        case kLongText: return {tag, {start + sizeof(std::size_t), Load<std::size_t>(start)}};
        default: return {tag, {start, tag}};
    }
}

TTable::TCell TTable::Cell(int row, int field) const {
    if (row >= RowCount()) return {};
    TCell cell = CellAt(rows_[row]);
    for (; field > 0; --field) cell = CellAt(cell.Bytes.data() + cell.Bytes.size());
    return cell;
}

}  // namespace kv::host
