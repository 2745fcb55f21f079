#pragma once

#include "framework/services/Kelvora_Context_ContextValues.h"
#include "framework/services/Kelvora_Context_Menus.h"
#include "framework/services/Kelvora_Context_Product.h"
#include "framework/view/Kelvora_UIView.h"

namespace kv {

struct ISubAppContextChangedEvents : IKVInterface {
    KV_INTERFACE(ISubAppContextChangedEvents, IKVInterface, "{49D0EFA9-B4FC-4252-9D2F-098D1BE3B114}");
};

/// What every product inside the host tells about itself.
struct ISubAppContext : IKVInvokableInterface {
    KV_INTERFACE(ISubAppContext, IKVInvokableInterface, "{9402AF2D-A3CD-4AAB-AA73-176A208505CD}");

    virtual String GetID() KV_OPTIONAL;
    virtual String GetName() KV_OPTIONAL;
    virtual String GetRootPath() KV_OPTIONAL;
    virtual HICON GetIcon() KV_OPTIONAL;
    virtual String GetHelpFile() KV_OPTIONAL;
    virtual Ref<IContextValues> GetContextValues() KV_OPTIONAL;
    virtual Ref<IProductContext> GetProductContext() KV_OPTIONAL;
    virtual Ref<IUIView> GetMainUIView() KV_OPTIONAL;
    virtual Ref<IUIViewMenuList> GetMenus() KV_OPTIONAL;
    virtual Ref<ISubAppContextChangedEvents> GetChangedEvents() KV_OPTIONAL;
    virtual void Update() KV_OPTIONAL;
};

}  // namespace kv
