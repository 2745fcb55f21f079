#include "framework/list/TickedRows.h"

namespace kv {

Ref<IDataRow> FirstTickedRow(const TKVDataSource& source) {
    return source.GetRow(source.GetTree()->GetFirstChecked());
}

std::vector<Ref<IDataRow>> TickedRows(const TKVDataSource& source) {
    std::vector<Ref<IDataRow>> rows;
    ForEachTickedRow(source, [&](IDataRow& row) { rows.emplace_back(&row); });
    return rows;
}

TStringDynArray TickedValues(const TKVDataSource& source, const String& fieldName) {
    TStringDynArray values;
    ForEachTickedRow(source,
                     [&](IDataRow& row) { values.push_back(row.FieldByName(fieldName)->AsString()); });
    return values;
}

TIntegerDynArray TickedIntegers(const TKVDataSource& source, const String& fieldName) {
    TIntegerDynArray values;
    ForEachTickedRow(source,
                     [&](IDataRow& row) { values.push_back(row.FieldByName(fieldName)->AsInteger()); });
    return values;
}

}  // namespace kv
