#include "framework/link/Kelvora_Application_Utils.h"

namespace kv {

Ref<IHostApplication> HostApplication;
Ref<IHostContext> HostContext;
Ref<IObjectFactory> HostFactory;

void ClearHostGlobals() {
    HostApplication = nullptr;
    HostContext = nullptr;
    HostFactory = nullptr;
}

void RegisterHostClass(TClass type, TObjectConstructor create) {
    if (HostFactory) HostFactory->RegisterClass(type, create);
}

void RegisterHostClassWithParams(TClass type, TComponentConstructor create,
                                 std::span<const TClass> paramTypes,
                                 std::span<const std::uint8_t> paramFlags) {
    if (!HostFactory) return;
    const auto high = [](auto array) { return static_cast<int>(array.size()) - 1; };
    HostFactory->RegisterClassWithParams(type, create, paramTypes.data(), high(paramTypes), paramFlags.data(),
                                         high(paramFlags));
}

}  // namespace kv
