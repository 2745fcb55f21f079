#include "host/services/Module.h"

#include "framework/common/Kelvora_Common_Object.h"
#include "framework/link/Kelvora_FastCode_Common.h"

namespace kv::host {
namespace {

class TContextValues : public KVImplements<TKVInterfacedObject, IContextValues> {
public:
    explicit TContextValues(Ref<IQNContext> context) : context_{std::move(context)} {}
    Ref<IInterface> GetValue(const String& name) override {
        return SameText(name, kQNContextName) ? context_ : nullptr;
    }

private:
    Ref<IQNContext> context_;
};

class THostApplication : public Implements<TInterfacedObject, IHostApplication, IHostContext> {
public:
    THostApplication(Ref<IObjectFactory> factory, const Ref<IQNContext>& context)
        : factory_{std::move(factory)}, values_{MakeRef<TContextValues>(context)} {}

    Ref<IObjectFactory> GetFactory() override { return factory_; }
    Ref<IHostContext> GetContext() override { return this; }
    Ref<IContextValues> GetContextValues() override { return values_; }

private:
    Ref<IObjectFactory> factory_;
    Ref<IContextValues> values_;
};

LibraryHandle Load(const std::filesystem::path& file) {
    LibraryHandle library{LoadLibraryW(file.c_str())};
    if (library) return library;
    const String reason = SysErrorMessage(GetLastError());
    std::error_code ignored;
    throw Exception{Format("无法加载模块，请重新安装本程序。\n\n%s\n%s", FromWide(file.native()),
                           std::filesystem::exists(file, ignored) ? reason : "文件不存在。")};
}

}  // namespace

TPublishedRecord::TPublishedRecord(KernelHandle mapping, const void* record) : mapping_{std::move(mapping)} {
    if (!mapping_) RaiseLastOSError();
    const MappedView view{MapViewOfFile(mapping_.Get(), FILE_MAP_WRITE, 0, 0, 0)};
    if (!view) RaiseLastOSError();
    *static_cast<const void**>(view.Get()) = record;
}

TModule* TModule::current_ = nullptr;

TModule::TModule(const std::filesystem::path& file, const Ref<IQNContext>& context, Ref<ILogger> logger)
    : logger_{std::move(logger)},
      info_{.ExceptProc = UnhandledException,
            .OnModuleUnload = ModuleUnloaded,
            .UIThreadID = GetCurrentThreadId(),
            .Application = MakeRef<THostApplication>(factory_, context)},
      sharedMapping_{OpenSharedMapping(true), &shared_},
      routinesMapping_{OpenFastCodeMapping(true), &kBuiltinRoutines},
      library_{Load(file)} {}

void* TModule::GetShared(int id) {
    switch (id) {
        case siMemoryManager: return &current_->memory_;
        case siModuleInfo: return &current_->info_;
        default: return nullptr;
    }
}

void TModule::ModuleUnloaded(HMODULE /*module*/) {
    if (current_) current_->factory_->Clear();
}

void TModule::UnhandledException(const std::exception* error, void* /*address*/) {
    current_->logger_->SetCategory(nullptr);
    current_->logger_->Fatal("程序因未处理的异常而终止。", error);
}

}  // namespace kv::host
