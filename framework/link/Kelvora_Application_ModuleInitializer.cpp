#include "framework/link/Kelvora_Application_ModuleInitializer.h"

#include "framework/link/Kelvora_Application_SharedData.h"
#include "framework/link/Kelvora_Application_Utils.h"
#include "framework/log/Kelvora_Utils_Sys.h"
#include "platform/rtl/Files.h"
#include "platform/rtl/Scope.h"

namespace kv {
namespace {

const THostModuleInfo* moduleInfo = nullptr;
TExceptProc formerExceptProc = nullptr;

}  // namespace

void ModuleStartup() {
    IsMultiThread = true;
    NoErrMsg = true;
    moduleInfo = static_cast<const THostModuleInfo*>(GetShared(siModuleInfo));
    if (!moduleInfo || !moduleInfo->Application) return;

    UIThreadID = moduleInfo->UIThreadID != 0 ? moduleInfo->UIThreadID : MainThreadID();
    formerExceptProc =
        std::exchange(ExceptProc, moduleInfo->ExceptProc ? moduleInfo->ExceptProc : ClearErrorAddr);
    HostApplication = moduleInfo->Application;
    HostContext = HostApplication->GetContext();
    HostFactory = HostApplication->GetFactory();
}

void ModuleShutdown() {
    NoErrMsg = true;
    // The run-time package outlives this module, and must not be left pointing into it.
    if (ExceptProc == ClearErrorAddr) ExceptProc = formerExceptProc;
    IgnoreErrors([] {
        ClearHostGlobals();
        if (moduleInfo && moduleInfo->OnModuleUnload) moduleInfo->OnModuleUnload(ThisModule());
        moduleInfo = nullptr;
    });
}

void AbandonHost() {
    HostApplication.Detach();
    HostContext.Detach();
    HostFactory.Detach();
    moduleInfo = nullptr;
}

void ClearErrorAddr(const std::exception* /*error*/, void* /*address*/) {
    ErrorAddr = nullptr;
}

}  // namespace kv
