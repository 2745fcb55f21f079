#pragma once

#include <map>

#include "framework/link/Kelvora_Application_SharedType.h"
#include "framework/view/f_Kelvora_QN_UIView_Intf.h"

namespace kv::host {

/// Keeps the classes that the module registers, and makes their objects by name.
class TObjectFactory : public Implements<TInterfacedObject, IObjectFactory> {
public:
    void RegisterClass(TClass type, TObjectConstructor create) override;
    void RegisterClassWithParams(TClass type, TComponentConstructor create, const TClass* paramTypes,
                                 int paramTypesHigh, const std::uint8_t* paramFlags,
                                 int paramFlagsHigh) override;
    /// The module is going, and its classes with it.
    void Clear() { constructors_.clear(); }

    bool IsRegistered(const String& className) const { return constructors_.contains(className); }
    /// Throws `EInvalidOperation` for a class that is not registered.
    Owned<TObject> CreateObject(const String& className) const;
    /// The view has no owner: it lives as long as references to it do.
    Ref<IQNUIView> CreateView(const String& className) const;

private:
    std::map<String, std::function<TObject*()>> constructors_;
};

}  // namespace kv::host
