#include "framework/link/Kelvora_Application_MemoryManagerInitializer.h"

#include <algorithm>
#include <optional>

#include "framework/link/Kelvora_Application_SharedData.h"
#include "platform/rtl/Files.h"
#include "platform/rtl/Routines.h"

namespace kv {
namespace {

std::optional<TMemoryManager> replaced;

const TMemoryManager* FindHostManager() {
    const auto* host = static_cast<const THostMemoryManager*>(GetShared(siMemoryManager));
    if (!host) return nullptr;
    const TMemoryManager* own = host->GetMemoryManager ? host->GetMemoryManager(ThisModule()) : nullptr;
    return own ? own : host->MemoryManager;
}

}  // namespace

bool IsPackageFile(StringView name) {
    constexpr StringView kEnding = "bpl";
    return name.size() >= kEnding.size() && SameText(name.substr(name.size() - kEnding.size()), kEnding);
}

bool IsPackageLoaded() {
    return std::ranges::any_of(LoadedModuleFiles(), IsPackageFile);
}

void InstallHostMemoryManager() {
    if (IsPackageLoaded() && IsMemoryManagerSet()) return;
    if (const TMemoryManager* manager = FindHostManager()) {
        replaced = GetMemoryManager();
        SetMemoryManager(*manager);
    }
}

void RestoreMemoryManager() {
    if (replaced) SetMemoryManager(*replaced);
    replaced.reset();
}

}  // namespace kv
