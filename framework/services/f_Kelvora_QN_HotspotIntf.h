#pragma once

#include "platform/rtl/Interface.h"

namespace kv {

/// Views keep the host's collector of usage statistics but never call it.
struct IHotSpotCollector : IInterface {
    KV_INTERFACE(IHotSpotCollector, IInterface, "{5DA4B172-5DC7-4114-B9D0-DB87525CC07E}");

    KV_RESERVED(3, 4);
};

}  // namespace kv
