#include "framework/link/Kelvora_Application_SharedData.h"

#include "framework/link/MappedRecord.h"

namespace kv {
namespace {

MappedRecord<THostSharedRecord> shared;

}  // namespace

void MapSharedData() {
    shared.Open(OpenSharedMapping(false));
}

void UnmapSharedData() {
    shared.Close();
}

void* GetShared(int id) {
    const THostSharedRecord* record = shared.Get();
    return record && record->GetShared ? record->GetShared(id) : nullptr;
}

}  // namespace kv
