#pragma once

#include "framework/services/Kelvora_DataPersistence_DataSet.h"
#include "host/business/Table.h"

namespace kv::host {

/// A table as views read it. Its rows and fields are small references into it that keep it alive.
Ref<IDataSet> MakeDataSet(TTable table);

inline Ref<IDataSet> MakeDataSet(TQuery query) {
    return MakeDataSet(TTable{std::move(query)});
}

}  // namespace kv::host
