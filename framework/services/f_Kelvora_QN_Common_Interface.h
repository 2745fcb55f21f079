#pragma once

#include "framework/common/Kelvora_Common_Interface.h"

namespace kv {

/// The roots of this product's interfaces.
struct IQNInterface : IKVInterface {
    KV_INTERFACE(IQNInterface, IKVInterface, "{8D355A84-107C-4EBB-A9B1-63F37BF7218F}");
};

struct IQNInvokableInterface : IKVInvokableInterface {
    KV_INTERFACE(IQNInvokableInterface, IKVInvokableInterface, "{E67E0D14-7F50-4F9C-BE42-F90FD65A3754}");
};

}  // namespace kv
