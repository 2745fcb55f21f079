#pragma once

#include <span>

#include "framework/link/Kelvora_Application_SharedType.h"

namespace kv {

/// The module's way to its host. All three are empty while it is not linked.
extern Ref<IHostApplication> HostApplication;
extern Ref<IHostContext> HostContext;
extern Ref<IObjectFactory> HostFactory;

/// Releases the three, in that order.
void ClearHostGlobals();

/// These announce a class to the host's factory, and do nothing without one.
void RegisterHostClass(TClass type, TObjectConstructor create);
void RegisterHostClassWithParams(TClass type, TComponentConstructor create,
                                 std::span<const TClass> paramTypes,
                                 std::span<const std::uint8_t> paramFlags);

/// The start-up of a unit that offers the host a plain object.
template <class T>
void RegisterHostObject() {
    RegisterHostClass(&T::Info, CreateObject);
}

/// The start-up of a unit that offers the host a view, whose constructor takes an owner.
template <class T>
void RegisterHostView() {
    static const TClass kParamTypes[] = {&TComponent::Info};
    static constexpr std::uint8_t kParamFlags[] = {0};
    RegisterHostClassWithParams(&T::Info, CreateComponent, kParamTypes, kParamFlags);
}

}  // namespace kv
