#include "host/business/Table.h"

#include <cstring>

#include "platform/rtl/Format.h"
#include "platform/rtl/Routines.h"

namespace kv::host {

TTable::TTable(TQuery query) {
    sqlite3_stmt* statement = query.Statement();
    const int count = sqlite3_column_count(statement);
    for (int column = 0; column < count; ++column)
        fieldNames_.emplace_back(sqlite3_column_name(statement, column));
    while (query.Next())
        for (int column = 0; column < count; ++column) Add(sqlite3_column_value(statement, column));
}

std::optional<int> TTable::FindField(StringView name) const {
    for (int field = 0; field < FieldCount(); ++field)
        if (fieldNames_[field].size() == name.size() && SameText(fieldNames_[field], name)) return field;
    return std::nullopt;
}

String TTable::Text(int row, int field) const {
    const std::string_view cell = Cell(row, field);
    if (cell.empty()) return {};
    return cell.front() == kText ? FromUtf8(cell.substr(1)) : FloatToStr(Number(row, field));
}

double TTable::Number(int row, int field) const {
    const std::string_view cell = Cell(row, field);
    if (cell.empty()) return 0;
    if (cell.front() == kText) return TryStrToFloat(cell.substr(1)).value_or(0);
    double number;
    std::memcpy(&number, cell.data() + 1, sizeof number);
    return number;
}

void TTable::Add(double number) {
    Append(kNumber, {reinterpret_cast<const char*>(&number), sizeof number});
}

void TTable::Add(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
        case SQLITE_NULL: return EndCell();
        case SQLITE_INTEGER:
        case SQLITE_FLOAT: return Add(sqlite3_value_double(value));
        default: return Append(kText, BytesOf(value));
    }
}

void TTable::Append(TKind kind, std::string_view bytes) {
    cells_.push_back(kind);
    cells_.append(bytes);
    EndCell();
}

std::string_view TTable::Cell(int row, int field) const {
    const std::size_t index = static_cast<std::size_t>(row) * fieldNames_.size() + field;
    if (index >= ends_.size()) return {};
    const std::size_t begin = index ? ends_[index - 1] : 0;
    return {cells_.data() + begin, ends_[index] - begin};
}

}  // namespace kv::host
