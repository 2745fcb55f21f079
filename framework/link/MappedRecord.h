#pragma once

#include "platform/rtl/Handle.h"

namespace kv {

/// A read-only view of one of the host's mappings, whose first word is the address of a `Record`.
template <class Record>
class MappedRecord {
public:
    void Open(KernelHandle mapping) {
        mapping_ = std::move(mapping);
        view_ = MappedView{mapping_ ? MapViewOfFile(mapping_.Get(), FILE_MAP_READ, 0, 0, 0) : nullptr};
        record_ = view_ ? *static_cast<const Record* const*>(view_.Get()) : nullptr;
    }

    void Close() {
        record_ = nullptr;
        view_.Reset();
        mapping_.Reset();
    }

    /// Null when there is no mapping, or no address in it.
    const Record* Get() const { return record_; }

private:
    KernelHandle mapping_;
    MappedView view_;
    const Record* record_ = nullptr;
};

}  // namespace kv
