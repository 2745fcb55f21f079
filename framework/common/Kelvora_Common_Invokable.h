#pragma once

#include "framework/common/Kelvora_Common_Object.h"

namespace kv {

/// The base of objects that scripts and the host drive by name. It publishes these three methods; scripts see
/// only `GetVersion`.
class TKVInvokableObject : public TKVObject {
public:
    KV_DESCRIBED

    /// The unit that declares the object's class.
    String UnitName() const;
    /// The class names from `TObject` down to the object's own, joined by `>`.
    String GetClassPath() const;
    String GetVersion() const { return Version; }
};

}  // namespace kv
