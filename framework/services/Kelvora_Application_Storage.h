#pragma once

#include "framework/common/Kelvora_Common_Interface.h"

namespace kv {

/// A node of the host's settings store, with named values and named child nodes.
struct IStorage : IKVInterface {
    KV_INTERFACE(IStorage, IKVInterface, "{7D0FAC60-133E-45B5-AB03-EE1E3F8483FF}");

    KV_RESERVED(7, 8, 9);
    virtual void SetValue(const String& name, const String& value) = 0;
    KV_RESERVED(11, 12, 13);
    /// Empty when there is no such child.
    virtual Ref<IStorage> FindStorage(const String& name) = 0;
    KV_RESERVED(15, 16, 17, 18, 19, 20, 21, 22, 23);
    virtual Ref<IStorage> AddStorage(const String& name) = 0;
    KV_RESERVED(25, 26, 27, 28, 29, 30);
};

}  // namespace kv
