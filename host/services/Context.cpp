#include "host/services/Context.h"

#include "host/business/Settings.h"

namespace kv::host {
namespace {

class TCurrentCompany : public TStoreObject<IQNCompany> {
public:
    using TStoreObject::TStoreObject;
    String GetNsrsbh() override { return store_->Nsrsbh(); }
    String GetNsrmc() override { return store_->Company().Name; }
};

class TNobody : public KVImplements<TKVInterfacedObject, IQNUser> {
public:
    String GetUserShowName() override { return {}; }
};

class TContext : public TStoreObject<IQNContext> {
public:
    TContext(const TBusiness& business, String rootPath)
        : TStoreObject{business.Store}, userData_{business.UserStorage}, rootPath_{std::move(rootPath)} {}

    Ref<IQNUser> GetUser() override { return MakeRef<TNobody>(); }
    bool GetMustLogin() override { return false; }
    bool GetLogined() override { return false; }
    Ref<IQNCompany> GetCompany() override { return MakeRef<TCurrentCompany>(store_); }
    Ref<IStorage> GetRootUserData() override { return userData_; }
    String GetAppRootPath() override { return rootPath_; }

    bool GetBindVexa() override { return InstallationSettings(db_).Get(BindingName()) == "True"; }
    void SetBindVexa(bool value) override {
        InstallationSettings(db_).Set(BindingName(), value ? "True" : "False");
    }

private:
    String BindingName() const { return "WebServiceBound." + store_->Nsrsbh(); }

    Ref<IStorage> userData_;
    String rootPath_;
};

/// The contract's paths are in code page 936. A folder whose name is not may still have a short one that is.
String ContractPath(const std::filesystem::path& folder) {
    wchar_t shortName[MAX_PATH];
    const DWORD length =
        FitsCodePage(folder.native()) ? 0 : GetShortPathNameW(folder.c_str(), shortName, MAX_PATH);
    return FromWide(length > 0 && length < MAX_PATH ? shortName : folder.native());
}

}  // namespace

Ref<IQNContext> MakeContext(const TBusiness& business, const std::filesystem::path& rootFolder) {
    return MakeRef<TContext>(business, ContractPath((rootFolder / "").make_preferred()));
}

}  // namespace kv::host
