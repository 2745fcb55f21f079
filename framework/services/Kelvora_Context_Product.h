#pragma once

#include "framework/common/Kelvora_Common_Interface.h"

namespace kv {

/// The product's id, name, version type and update time. The module knows only its identity.
struct IProductContext : IKVInterface {
    KV_INTERFACE(IProductContext, IKVInterface, "{0595485A-C709-4021-9074-5BB4374AD087}");
};

}  // namespace kv
