#pragma once

#include <filesystem>

#include "framework/log/Kelvora_Log_Logger.h"
#include "framework/services/f_Kelvora_QN_Common_Context.h"
#include "host/services/Factory.h"
#include "platform/rtl/Scope.h"

namespace kv::host {

/// One of the process's mappings, with the address of a record in its first word.
class TPublishedRecord {
public:
    TPublishedRecord(KernelHandle mapping, const void* record);

private:
    KernelHandle mapping_;
};

/// The loaded module, and all that it looks for while it loads. A process has at most one at a time, and
/// every object of the module must be gone before this is.
class TModule {
public:
    /// Throws, with a message for the user, when the file is missing or cannot be loaded.
    TModule(const std::filesystem::path& file, const Ref<IQNContext>& context, Ref<ILogger> logger);
    TModule(const TModule&) = delete;

    const TObjectFactory& Factory() const { return *factory_; }

private:
    // The records hold plain functions, which find the object here.
    static TModule* current_;
    static void* GetShared(int id);
    static void ModuleUnloaded(HMODULE module);
    static void UnhandledException(const std::exception* error, void* address);

    ScopedValue<TModule*> isCurrent_{current_, this};
    Ref<ILogger> logger_;
    Ref<TObjectFactory> factory_ = MakeRef<TObjectFactory>();
    TMemoryManager allocator_ = GetMemoryManager();
    THostMemoryManager memory_{&allocator_};
    THostModuleInfo info_;
    THostSharedRecord shared_{GetShared};
    TPublishedRecord sharedMapping_;
    TPublishedRecord routinesMapping_;
    /// The module installs `UnhandledException` and leaves it there.
    ScopedValue<TExceptProc> exceptProc_{ExceptProc, ExceptProc};
    LibraryHandle library_;
};

}  // namespace kv::host
