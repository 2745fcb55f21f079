#pragma once

#include "framework/common/Kelvora_Common_Interface.h"

// The host's menus. The module knows only the identities of these.

namespace kv {

struct IUIViewMenu : IKVInterface {
    KV_INTERFACE(IUIViewMenu, IKVInterface, "{363541F7-2748-462C-89E6-62652905F7B2}");
};

struct IUIViewMenuList : IKVInterface {
    KV_INTERFACE(IUIViewMenuList, IKVInterface, "{27178D94-5E3C-458A-B7F0-35A805F33C2C}");
};

struct IUIViewMenuChangedEvents : IKVInterface {
    KV_INTERFACE(IUIViewMenuChangedEvents, IKVInterface, "{31883F9F-459B-41A8-AFC4-FC11F0AE14D7}");
};

struct IUIViewMenuExecuteEvents : IKVInterface {
    KV_INTERFACE(IUIViewMenuExecuteEvents, IKVInterface, "{66EC8BEA-8BB2-44F7-98EF-30B5DECF9999}");
};

struct IUIViewMenuNotifyEvents : IKVInterface {
    KV_INTERFACE(IUIViewMenuNotifyEvents, IKVInterface, "{CF1C0904-FFAE-40C2-AE5B-0F68A76806E7}");
};

struct IUIViewMenuListChangeEvents : IKVInterface {
    KV_INTERFACE(IUIViewMenuListChangeEvents, IKVInterface, "{D7795145-EDE8-4B37-9971-9FDCCFDECEF9}");
};

}  // namespace kv
