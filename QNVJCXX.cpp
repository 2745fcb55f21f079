// The module exports nothing. All that it offers a host, its units set up while it is being loaded.

#include "controls/buttons/xppngimage.h"
#include "framework/link/Kelvora_Application_MemoryManagerInitializer.h"
#include "framework/link/Kelvora_Application_ModuleInitializer.h"
#include "framework/link/Kelvora_Application_SharedData.h"
#include "framework/link/Kelvora_Application_Utils.h"
#include "framework/link/Kelvora_FastCode_ModuleInitializer.h"
#include "framework/log/Kelvora_Utils_Sys.h"
#include "views/coding/f_Kelvora_QN_UIJCXX_GoodsIntelligentCode.h"
#include "views/customers/f_Kelvora_QN_UIJCXX_CustomerInfoManage.h"
#include "views/goods/f_Kelvora_QN_UIJCXX_GoodsInfoManage.h"
#include "views/settings/f_Kelvora_QNV_JCXX_Main.h"
#include "views/web/f_kelvora_QNV_JCXX_VEXA.h"

namespace kv {
namespace {

struct TUnit {
    void (*StartUp)() = nullptr;
    void (*ShutDown)() = nullptr;
};

/// Started from the top and shut down from the bottom.
constexpr TUnit kUnits[] = {
    {MapSharedData, UnmapSharedData},
    {InstallFastCodeRoutines, UnmapFastCode},
    {InstallHostMemoryManager, RestoreMemoryManager},
    {nullptr, ClearHostGlobals},
    {StartDebugTrace, StopDebugTrace},
    {ModuleStartup, ModuleShutdown},

    // Units that keep something for the whole module.
    {RegisterPngFormat, UnregisterPngFormat},

    // The classes that the host may create, announced in this order.
    {RegisterHostView<TfrmJcxxMain>},
    {RegisterHostView<TFrm_GoodsInfoManage>},
    {RegisterHostView<TfrmVexa>},
    {RegisterHostObject<TVexaInvoke>},
    {RegisterHostView<TfrmCustomerInfoManage>},
    {RegisterHostView<TFrm_GoodsIntelligentCode>},
};

/// A unit whose start-up failed counts, so that its shut-down can undo the part that was done.
std::size_t startedUnits = 0;

void ShutDownUnits() noexcept {
    while (startedUnits > 0)
        if (const auto shutDown = kUnits[--startedUnits].ShutDown) IgnoreErrors(shutDown);
}

bool StartUnits() noexcept {
    try {
        while (startedUnits < std::size(kUnits))
            if (const auto startUp = kUnits[startedUnits++].StartUp) startUp();
        return true;
    } catch (const std::exception& error) {
        WriteDebugLog(error.what());
    } catch (...) {
    }
    ShutDownUnits();
    return false;
}

}  // namespace
}  // namespace kv

extern "C" BOOL WINAPI DllMain(HINSTANCE /*instance*/, DWORD reason, void* processIsEnding) {
    if (reason == DLL_PROCESS_ATTACH) return kv::StartUnits();
    if (reason == DLL_PROCESS_DETACH) {
        if (processIsEnding) kv::AbandonHost();
        kv::ShutDownUnits();
    }
    return TRUE;
}
