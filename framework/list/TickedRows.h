#pragma once

#include "framework/list/DataSource.h"

// The rows that a list's actions work on, in the order in which the list shows them.

namespace kv {

/// Empty when no row is ticked.
Ref<IDataRow> FirstTickedRow(const TKVDataSource& source);

/// Calls `visit` with each ticked `IDataRow&`. It must not bind the list again.
template <class Visit>
void ForEachTickedRow(const TKVDataSource& source, Visit&& visit) {
    TVirtualStringTree& tree = *source.GetTree();
    for (TVirtualNode* node = tree.GetFirstChecked(); node; node = tree.GetNextChecked(node))
        visit(*source.GetRow(node));
}

/// The rows themselves, for work during which dialogs may come up.
std::vector<Ref<IDataRow>> TickedRows(const TKVDataSource& source);
/// One field of each ticked row.
TStringDynArray TickedValues(const TKVDataSource& source, const String& fieldName);
TIntegerDynArray TickedIntegers(const TKVDataSource& source, const String& fieldName);

}  // namespace kv
