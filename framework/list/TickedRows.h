#pragma once

#include "framework/list/DataSource.h"

// The rows that a list's actions work on, in the order in which the list shows them.

namespace kv {

/// Empty when no row is ticked.
Ref<IDataRow> FirstTickedRow(const TKVDataSource& source);

/// The records of the ticked rows, in list order.
std::vector<int> TickedRecords(const TKVDataSource& source);

/// Calls `visit` with each ticked `IDataRow&`. It must not bind the list again.
///
/// The nodes are all walked before the first row is read: in a long sorted list they lie all over memory,
/// and a walk that does nothing else waits far less for them.
template <class Visit>
void ForEachTickedRow(const TKVDataSource& source, Visit&& visit) {
    for (const int record : TickedRecords(source)) visit(*source.RowOfRecord(record));
}

/// The rows themselves, for work during which dialogs may come up.
std::vector<Ref<IDataRow>> TickedRows(const TKVDataSource& source);
/// One field of each ticked row.
TStringDynArray TickedValues(const TKVDataSource& source, const String& fieldName);
TIntegerDynArray TickedIntegers(const TKVDataSource& source, const String& fieldName);

}  // namespace kv
