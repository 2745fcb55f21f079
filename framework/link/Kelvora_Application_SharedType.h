#pragma once

#include <cstdint>

#include "framework/services/Kelvora_Context_ContextValues.h"
#include "platform/rtl/ClassInfo.h"
#include "platform/rtl/Component.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Handle.h"
#include "platform/rtl/Memory.h"
#include "platform/rtl/System.h"

// How a module finds its host. The host creates a mapping named after the process and puts the address of
// its `THostSharedRecord` in the first word. It owns every record here and keeps them until the module is
// unloaded.

namespace kv {

/// The constructors that a module registers. Each makes an object of exactly `type`.
using TObjectConstructor = TObject* (*)(TClass type);
using TComponentConstructor = TObject* (*)(TClass type, TComponent* owner);

/// Where a module announces its classes. They are good until the module is unloaded.
struct IObjectFactory : IInterface {
    KV_RESERVED(3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
                28, 29, 30, 31, 32, 33, 34, 35);
    virtual void RegisterClass(TClass type, TObjectConstructor create) = 0;
    /// Each array has one entry for a parameter of the constructor and comes with its highest index.
    virtual void RegisterClassWithParams(TClass type, TComponentConstructor create, const TClass* paramTypes,
                                         int paramTypesHigh, const std::uint8_t* paramFlags,
                                         int paramFlagsHigh) = 0;
};

struct IHostContext : IInterface {
    KV_RESERVED(3, 4, 5, 6, 7, 8);
    virtual Ref<IContextValues> GetContextValues() = 0;
};

struct IHostApplication : IInterface {
    KV_RESERVED(3, 4, 5, 6, 7);
    virtual Ref<IObjectFactory> GetFactory() = 0;
    virtual Ref<IHostContext> GetContext() = 0;
};

/// What `GetShared` is asked for: a `THostMemoryManager` and a `THostModuleInfo`.
enum TSharedId { siMemoryManager = 0, siModuleInfo = 2 };

struct THostSharedRecord {
    /// Answers null for what the host does not share.
    void* (*GetShared)(int id) = nullptr;
};

struct THostMemoryManager {
    const TMemoryManager* MemoryManager = nullptr;
    /// Gives one module an allocator of its own. It may be null, or answer null.
    const TMemoryManager* (*GetMemoryManager)(HMODULE module) = nullptr;
};

struct THostModuleInfo {
    /// These two may be null.
    TExceptProc ExceptProc = nullptr;
    void (*OnModuleUnload)(HMODULE module) = nullptr;
    /// 0 stands for the process's main thread.
    DWORD UIThreadID = 0;
    DWORD Reserved = 0;
    /// Without one, the module does not link.
    Ref<IHostApplication> Application;
};

inline constexpr char kSharedMappingPrefix[] = "_KelvoraApplicationShared.";

inline String ProcessMappingName(StringView prefix, DWORD processId = GetCurrentProcessId()) {
    return Format("%s%.8x", prefix, processId);
}

/// Opens this process's mapping for reading. A host passes `create`, and gets a writable one of one word
/// if there was none.
inline KernelHandle OpenProcessMapping(StringView prefix, bool create) {
    const WideString name = ToWide(ProcessMappingName(prefix));
    KernelHandle mapping{OpenFileMappingW(FILE_MAP_READ, FALSE, name.c_str())};
    if (mapping || !create) return mapping;
    return KernelHandle{
        CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(void*), name.c_str())};
}

inline KernelHandle OpenSharedMapping(bool create) {
    return OpenProcessMapping(kSharedMappingPrefix, create);
}

}  // namespace kv
