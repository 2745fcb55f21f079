#pragma once

#include "platform/data/ClientDataSet.h"

// What the preview of the sales list is filled with.

namespace kv {

/// An empty table with the fields of a sales list.
TClientDataSet BuildSampleListDataSet();
/// Replaces its rows by made-up goods that the current company has bought today.
void FillSampleListRows(TClientDataSet& table);

}  // namespace kv
