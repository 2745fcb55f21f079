#pragma once

#include "framework/common/Kelvora_Common_HashList.h"

namespace kv {

/// Named items in the order in which they were added. It does not own them.
class TKVCollection : public TKVObject {
public:
    /// The index that the item got; -1 when its name is taken.
    int Add(const String& name, TObject* item) { return items_.Add(name, item); }
    int GetCount() const { return items_.Count(); }
    TObject* GetItem(int index) const { return static_cast<TObject*>(items_.GetValue(index)); }

private:
    TSortableHashStringPointerList items_;
};

}  // namespace kv
