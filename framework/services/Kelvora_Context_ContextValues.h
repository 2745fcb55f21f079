#pragma once

#include "framework/common/Kelvora_Common_Interface.h"

namespace kv {

/// The host's store of named shared objects.
struct IContextValues : IKVInterface {
    KV_INTERFACE(IContextValues, IKVInterface, "{4841A986-1A07-41BF-9F4B-DC8675C1F51D}");

    KV_RESERVED(7);
    /// Empty when nothing is stored under the name.
    virtual Ref<IInterface> GetValue(const String& name) = 0;
    KV_RESERVED(9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32,
                33, 34, 35, 36, 37, 38, 39);
};

}  // namespace kv
