#include "framework/list/TickedRows.h"

namespace kv {

Ref<IDataRow> FirstTickedRow(const TKVDataSource& source) {
    return source.GetRow(source.GetTree()->GetFirstChecked());
}

std::vector<int> TickedRecords(const TKVDataSource& source) {
    TVirtualStringTree& tree = *source.GetTree();
    std::vector<int> records;
    // Under the skinner the ticked rows are the selected ones.
    records.reserve(tree.SelectedCount());
    for (TVirtualNode* node = tree.GetFirstChecked(); node; node = tree.GetNextChecked(node))
        records.push_back(static_cast<int>(node->Data));
    return records;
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
