#pragma once

#include "platform/rtl/Interface.h"

namespace kv {

/// The root of the product line's interfaces. Those derived from it begin at position 7.
struct IKVInterface : IInterface {
    KV_INTERFACE(IKVInterface, IInterface, "{1B13D775-7BD4-4B79-A334-B715DC57B39C}");

    virtual String GetVersion() = 0;
    virtual int GetRefCount() = 0;
    virtual String GetClassName() = 0;
    /// The implementing object, not counted.
    virtual TObject* GetObject() = 0;
};

/// An interface whose object can also be driven by name, through `GetObject()->ClassType()`.
struct IKVInvokableInterface : IKVInterface {
    KV_INTERFACE(IKVInvokableInterface, IKVInterface, "{E8D6D601-361B-4176-B44C-2C92BDD946ED}");
};

}  // namespace kv
