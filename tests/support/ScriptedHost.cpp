#include "tests/support/ScriptedHost.h"

#include "framework/link/Kelvora_Application_Utils.h"
#include "framework/services/Kelvora_Application_Storage.h"
#include "framework/services/Kelvora_Context_ContextValues.h"
#include "framework/services/Kelvora_DataPersistence_DataSet.h"
#include "framework/services/f_Kelvora_MsgMgr_Common.h"
#include "framework/services/f_Kelvora_QN_QNB_SysOption_Intf.h"
#include "framework/view/f_Kelvora_QN_UIView_UIViewForm.h"
#include "views/business/f_Kelvora_QNB_JCXX_DealIntf.h"
#include "views/business/f_Kelvora_QN_UIJCXX_ModalFormIntf.h"

namespace kv {
namespace {

// How arguments are recorded.

String Shown(const TVariant& value) {
    return VariantToString(value);
}

String Joined(const TStringDynArray& parts) {
    String text;
    for (const String& part : parts) text += (&part == parts.data() ? "" : ", ") + part;
    return text;
}

String ShownFields(std::initializer_list<std::pair<const char*, TVariant>> fields) {
    TStringDynArray filled;
    for (const auto& [name, value] : fields)
        if (!Shown(value).empty()) filled.push_back(Format("%s=%s", name, Shown(value)));
    return "{" + Joined(filled) + "}";
}

String Shown(const Ref<IQN_JCXX_SPXX>& goods) {
    return ShownFields({{"Nsrsbh", goods->GetNsrsbh()},
                        {"SPBM", goods->GetSPBM()},
                        {"SPMC", goods->GetSPMC()},
                        {"SpareText", goods->GetSpareText()},
                        {"GGXH", goods->GetGGXH()},
                        {"JLDW", goods->GetJLDW()},
                        {"DJ", goods->GetDJ()},
                        {"SLV", goods->GetSLV()},
                        {"HSJBZ", goods->GetHSJBZ()},
                        {"BZ", goods->GetBZ()},
                        {"SSFLBM", goods->GetSSFLBM()},
                        {"SSFLMC", goods->GetSSFLMC()},
                        {"XSYHZC", goods->GetXSYHZC()},
                        {"YHZCDM", goods->GetYHZCDM()},
                        {"YHSLVBZ", goods->GetYHSLVBZ()},
                        {"BWSPFLBM", goods->GetBWSPFLBM()}});
}

String Shown(const Ref<IGoodsInfoQueryCondition>& query) {
    return ShownFields({{"SPBMorSPMC", query->GetSPBMorSPMC()},
                        {"GGXH", query->GetGGXH()},
                        {"SLV", query->GetSLV()},
                        {"JLDW", query->GetJLDW()},
                        {"FMQK", query->GetFMQK()},
                        {"SSFLBMorSSFLMC", query->GetSSFLBMorSSFLMC()},
                        {"XSYHZC", query->GetXSYHZC()},
                        {"YHLX", query->GetYHLX()},
                        {"BZ", query->GetBZ()}});
}

template <class T>
String Shown(const std::vector<T>& list) {
    TStringDynArray parts;
    for (const T& item : list) parts.push_back(Shown(item));
    return "[" + Joined(parts) + "]";
}

class TFailureMsg : public KVImplements<TKVInterfacedObject, IMsg> {
public:
    String GetCode() override { return "1001"; }
    String GetText() override { return kBusinessFailure; }
    String FormatText(const TFormatArgs&) override { return GetText(); }
};

[[noreturn]] void Raise(TFailureKind kind) {
    if (kind == fkBusiness) throw KVMsgException{MakeRef<TFailureMsg>()};
    throw Exception{kPlainFailure};
}

}  // namespace

/// The three ways in which a service of the scripted host answers.
class ScriptedService {
public:
    explicit ScriptedService(ScriptedHost& host) : host{host} {}

protected:
    /// Is recorded, and never fails.
    template <class Result = void, class... Args>
    Result Notice(const String& operation, const Args&... args) {
        host.used_.insert(this);
        Record(operation, args...);
        return Reply<Result>(operation);
    }

    /// Is recorded, and may fail.
    template <class Result = void, class... Args>
    Result Call(const String& operation, const Args&... args) {
        host.used_.insert(this);
        Record(operation, args...);
        host.MaybeFail(operation);
        return Reply<Result>(operation);
    }

    /// Is not recorded, but may fail.
    ScriptedHost& Read(const String& operation) {
        host.used_.insert(this);
        host.MaybeFail(operation);
        return host;
    }

    template <class Result>
    Result Reply(const String& operation) {
        Fire(host.actions_[operation]);
        if constexpr (!std::is_void_v<Result>) return TraitsOf<Result>::Unpack(host.answers_[operation]);
    }

    void SetProgressOpen(bool open) { host.progressOpen_ = open; }

    ScriptedHost& host;

private:
    template <class... Args>
    void Record(const String& operation, const Args&... args) {
        host.calls_.push_back(Format("%s(%s)", operation, Joined({Shown(args)...})));
    }
};

namespace {

using Text = const String&;
using DataSet = Ref<IDataSet>;

template <class... Interfaces>
class Scripted : public KVImplements<TKVInterfacedObject, Interfaces...>, public ScriptedService {
public:
    explicit Scripted(ScriptedHost& host) : ScriptedService{host} {}
};

struct TDialogBox : Scripted<IMsgDialogBox> {
    using Scripted::Scripted;
    void ShowInfo(Text text, int) override { Notice(__func__, text); }
    void ShowWarning(Text text, int) override { Notice(__func__, text); }
    void ShowError(Text text, int) override { Notice(__func__, text); }
    int ShowConfirm(Text text, int, int) override { return Notice<int>(__func__, text); }
    int ShowQuestion(Text text, int, int) override { return Notice<int>(__func__, text); }
    void ShowMessageByCode(int code, int) override { Notice(__func__, code); }
    void ShowException(const std::exception& error) override { Notice(__func__, String{error.what()}); }
};

struct TProgress : Scripted<IProgressBar> {
    using Scripted::Scripted;
    void Show(int) override { SetProgressOpen(true), Notice("Progress.Show"); }
    void SetText(Text text) override { Notice("Progress.SetText", text); }
    // Every view closes the window when it is freed, open or not.
    void Close() override {
        if (host.ProgressIsOpen()) SetProgressOpen(false), Notice("Progress.Close");
    }
};

struct TLogger : Scripted<ILogger> {
    using Scripted::Scripted;
    using Cause = const std::exception*;
    bool IsDebugEnabled() override { return true; }
    bool IsInfoEnabled() override { return true; }
    bool IsWarnEnabled() override { return true; }
    void SetCategory(TClass) override {}
    void Debug(Text message, Cause) override { Notice("Log.Debug", message); }
    void Info(Text message, Cause) override { Notice("Log.Info", message); }
    void Warn(Text message, Cause) override { Notice("Log.Warn", message); }
    void Error(Text message, Cause) override { Notice("Log.Error", message); }
    void Fatal(Text message, Cause) override { Notice("Log.Fatal", message); }
    void Debug(Text format, const TFormatArgs& args, Cause e) override { Debug(FormatArgs(format, args), e); }
    void Info(Text format, const TFormatArgs& args, Cause e) override { Info(FormatArgs(format, args), e); }
    void Warn(Text format, const TFormatArgs& args, Cause e) override { Warn(FormatArgs(format, args), e); }
    void Error(Text format, const TFormatArgs& args, Cause e) override { Error(FormatArgs(format, args), e); }
    void Fatal(Text format, const TFormatArgs& args, Cause e) override { Fatal(FormatArgs(format, args), e); }
};

/// Stands for the root and for its one child.
struct TStorage : Scripted<IStorage, IGoodsListPrintParameters> {
    using Scripted::Scripted;
    Ref<IStorage> FindStorage(Text name) override {
        return Call(__func__, name), host.PrintInfoSet ? this : nullptr;
    }
    Ref<IStorage> AddStorage(Text name) override {
        return Call(__func__, name), host.PrintInfoSet.emplace(), this;
    }
    void SetValue(Text name, Text value) override { Call(__func__, name, value), Stored(name) = value; }

    bool GetPrintSalesListAfterIssued() override { return Stored("PrintSalesListAfterIssued") == "True"; }
    int GetPrinterIndex() override { return TryStrToInt(Stored("PrinterIndex")).value_or(0); }
    double GetOffSetX() override { return TryStrToFloat(Stored("OffSetX")).value_or(0); }
    double GetOffSetY() override { return TryStrToFloat(Stored("OffSetY")).value_or(0); }

    String& Stored(Text name) { return host.PrintInfoSet.value()[name]; }
};

struct TCompany : Scripted<IQNCompany, IQNUser> {
    using Scripted::Scripted;
    String GetNsrsbh() override { return host.Nsrsbh; }
    String GetNsrmc() override { return host.Nsrmc; }
    String GetUserShowName() override { return host.UserShowName; }
};

struct TContext : Scripted<IHostContext, IContextValues, IQNContext> {
    using Scripted::Scripted;
    Ref<IInterface> GetValue(Text) override { return static_cast<IQNContext*>(this); }
    Ref<IContextValues> GetContextValues() override { return this; }

    Ref<IQNUser> GetUser() override { return MakeRef<TCompany>(Read(__func__)); }
    Ref<IQNCompany> GetCompany() override { return MakeRef<TCompany>(Read(__func__)); }
    Ref<IStorage> GetRootUserData() override { return MakeRef<TStorage>(Read(__func__)); }
    void SetBindVexa(bool value) override { Call(__func__, value); }
    bool GetMustLogin() override { return Read(__func__).MustLogin; }
    bool GetLogined() override { return Read(__func__).Logined; }
    String GetAppRootPath() override { return Read(__func__).AppRootPath; }
};

struct TAccount : Implements<TInterfacedObject, IQNAccount> {
    explicit TAccount(TScriptedAccount account) : account{std::move(account)} {}
    String GetNsrsbh() override { return account.Nsrsbh; }
    String GetNsrmc() override { return account.Nsrmc; }
    String GetKPJMC() override { return account.KPJMC; }
    String GetKPJH() override { return account.KPJH; }

    TScriptedAccount account;
};

struct TAccounts : Scripted<IQNAccountMgr> {
    using Scripted::Scripted;
    int GetCount() override { return static_cast<int>(Read(__func__).Accounts.size()); }
    Ref<IQNAccount> GetAccount(int index) override {
        return MakeRef<TAccount>(Read(__func__).Accounts.at(index));
    }
    Ref<IQNAccount> GetAccountByNsrsbh(Text nsrsbh) override {
        for (const TScriptedAccount& account : Read(__func__).Accounts)
            if (account.Nsrsbh == nsrsbh) return MakeRef<TAccount>(account);
        return nullptr;
    }
    bool KPJHRegistered(Text nsrsbh, bool force) override { return Call<bool>(__func__, nsrsbh, force); }
    bool SetWDMC(Text nsrsbh, Text name) override { return Call<bool>(__func__, nsrsbh, name); }
};

/// An item of either list of kinds.
struct TKind : KVImplements<TKVInterfacedObject, IThirdpartyAppKindItem, IPreferentialdutyKindItem> {
    explicit TKind(std::array<String, 3> values) : values{std::move(values)} {}
    String GetAppKindCode() override { return GetKindCode(); }
    String GetAppKindName() override { return GetKindName(); }
    String GetAppCode() override { return values[0]; }
    String GetKindCode() override { return values[1]; }
    String GetKindName() override { return values[2]; }

    std::array<String, 3> values;
};

struct TAppKinds : Scripted<IThirdpartyAppKinds, IInvoiceKinds> {
    using Scripted::Scripted;
    int GetCount() override { return static_cast<int>(Read(__func__).AppKinds.size()); }
    Ref<IThirdpartyAppKindItem> GetThirdpartyAppKind(int index) override {
        const auto& [code, name] = Read(__func__).AppKinds.at(index);
        return MakeRef<TKind>(std::array<String, 3>{"", code, name});
    }
};

struct TDutyKinds : Scripted<IPreferentialdutyKinds> {
    using Scripted::Scripted;
    int GetCount() override { return static_cast<int>(Read(__func__).DutyKinds.size()); }
    Ref<IPreferentialdutyKindItem> GetPreferentialdutyKind(int index) override {
        return MakeRef<TKind>(Read(__func__).DutyKinds.at(index));
    }
};

/// The issuing settings, with the application type of the moment that they were asked for.
struct TIssueInfo : Scripted<IIssueBasicInfo> {
    TIssueInfo(ScriptedHost& host, String appType) : Scripted{host}, appType{std::move(appType)} {}
    String GetAppType() override { return Call(__func__), appType; }

    String appType;
};

struct TBasicInfo : Scripted<IBasicInfoOperator> {
    using Scripted::Scripted;
    DataSet GetBillTypeInfo() override { return Call<DataSet>(__func__); }
    void UpdateBillTypeInfo(Text yxbz, double limit, int code) override { Call(__func__, yxbz, limit, code); }
    DataSet GetBasicInfo() override { return Call<DataSet>(__func__); }
    DataSet GetThirdpartyAppInfo(Text nsrsbh) override { return Call<DataSet>(__func__, nsrsbh); }
    Ref<IIssueBasicInfo> GetIssueBasicInfo() override {
        Call(__func__);
        if (!host.AppType) return nullptr;
        return MakeRef<TIssueInfo>(host, *host.AppType);
    }
    Ref<IGoodsListPrintParameters> GetGoodsListPrintParameters() override {
        return Read(__func__).PrintInfoSet ? MakeRef<TStorage>(host) : nullptr;
    }
    void SaveKPXTXX(Text nsrsbh, Text kpxtlx, Text xtlj, Text dlzh, Text dlmm, Text kl, Text skpMm) override {
        Call(__func__, nsrsbh, kpxtlx, xtlj, dlzh, dlmm, kl, skpMm);
    }
    void SaveKPCYXX(Text nsrsbh, Text nsrMc, Text dzdh, Text kpr, Text skr, Text fhr, Text khhjzh) override {
        Call(__func__, nsrsbh, nsrMc, dzdh, kpr, skr, fhr, khhjzh);
    }
};

#define KV_STORED(Type, Argument, Name)       \
    Type Name{};                              \
    Type Get##Name() override {               \
        return Name;                          \
    }                                         \
    void Set##Name(Argument value) override { \
        Name = value;                         \
    }

struct TCondition : KVImplements<TKVInterfacedObject, IGoodsInfoQueryCondition> {
    KV_STORED(String, Text, SPBMorSPMC)
    KV_STORED(String, Text, GGXH)
    KV_STORED(double, double, SLV)
    KV_STORED(String, Text, JLDW)
    KV_STORED(int, int, FMQK)
    KV_STORED(String, Text, SSFLBMorSSFLMC)
    KV_STORED(String, Text, XSYHZC)
    KV_STORED(String, Text, YHLX)
    KV_STORED(String, Text, BZ)
};

struct TGoods : Scripted<IGoodsManager> {
    using Scripted::Scripted;
    bool GetTaxClassEnableState() override { return Call<bool>(__func__); }
    void SetTaxClassEnableState(bool value) override { Call(__func__, value); }
    String GetBWSSFLBMUseMode() override { return Call<String>(__func__); }
    DataSet GetGoodsTaxClassInfo(Text code, Text name, Text hzx, Text kyzt) override {
        return Call<DataSet>(__func__, code, name, hzx, kyzt);
    }
    bool CheckIsExistsGoods(Text code) override { return Call<bool>(__func__, code); }
    bool CheckTaxClassIsEnable(Text code, bool& isEmpty) override {
        const bool valid = Call<bool>(__func__, code, isEmpty);
        isEmpty = Reply<bool>("CheckTaxClassIsEnable.isEmpty");
        return valid;
    }
    String GenerateGoodsCode() override { return Call<String>(__func__); }
    void SaveSPXXToDB(const Ref<IQN_JCXX_SPXX>& goods, int mode) override { Call(__func__, goods, mode); }
    void DeleteGoodsInfo(const TIntegerDynArray& ids) override { Call(__func__, ids); }
    void GetBillingMachineGoodsInfo() override { Call(__func__); }
    DataSet GetGoodsInfoByConditions(const Ref<IGoodsInfoQueryCondition>& query) override {
        return Call<DataSet>(__func__, query);
    }
    DataSet GetGoodsInfoByCodeOrName(Text text) override { return Call<DataSet>(__func__, text); }
    DataSet GetTaxClassDataSetByGoodsName(Text name) override { return Call<DataSet>(__func__, name); }
    DataSet GetDiscountKinds() override { return Call<DataSet>(__func__); }
    void BatchAssignCode(const TIntegerDynArray& ids, Text code, Text name, Text yhlx,
                         Text appType) override {
        Call(__func__, ids, code, name, yhlx, appType);
    }
    String GetDiscountKindsBySSFLBM(Text code) override { return Call<String>(__func__, code); }
    void ImportSPXX(Text fileName, int& successCount, int& failCount) override {
        Call(__func__, fileName, successCount, failCount);
        successCount = Reply<int>("ImportSPXX.successCount");
        failCount = Reply<int>("ImportSPXX.failCount");
    }
    bool AddBWCustomSSFLBM(Text sjbm, Text spmc, Text spsm, Text kjm, Text ggxh, Text dw, Text dj,
                           Text xsyhbz, Text yhsm, Text slv, Text yhslvbz, Text hsbz, String& code) override {
        const bool made =
            Call<bool>(__func__, sjbm, spmc, spsm, kjm, ggxh, dw, dj, xsyhbz, yhsm, slv, yhslvbz, hsbz);
        code = made ? Reply<String>("AddBWCustomSSFLBM.code") : String{kRefusedCode};
        return made;
    }
    DataSet GetIntelligentCodeByGoodsName(const TStringDynArray& names) override {
        return Call<DataSet>(__func__, names);
    }
    DataSet GetGoodsTaxCodeInfoByGoodsName(Text name, Text code) override {
        return Call<DataSet>(__func__, name, code);
    }
    void SaveIntelligentCodeGoodsInfo(const TSPXXList& goods) override { Call(__func__, goods); }
    TStringDynArray GetUnassignedCodeHwmcList() override { return Call<TStringDynArray>(__func__); }
};

struct TUpdater : Scripted<IUpdateGoodsTaxClassCodingInfo> {
    using Scripted::Scripted;
    String GetLatestUpdateTime() override { return Call<String>(__func__); }
    void SetLatestUpdateTime(Text value) override { Call(__func__, value); }
    bool UpdateGoodsTaxClassCodingInfo(bool execute) override { return Call<bool>(__func__, execute); }
};

struct TCustomers : Scripted<ICustomerManager> {
    using Scripted::Scripted;
    DataSet QueryCustomer(Text key) override { return Call<DataSet>(__func__, key); }
    bool AddCustomer(Text khmc, Text khsh, Text lxdh, Text lxdz, Text khyh, Text yhzh, Text bz) override {
        return Call<bool>(__func__, khmc, khsh, lxdh, lxdz, khyh, yhzh, bz);
    }
    bool UpdateCustomer(Text id, Text khmc, Text khsh, Text lxdh, Text lxdz, Text khyh, Text yhzh,
                        Text bz) override {
        return Call<bool>(__func__, id, khmc, khsh, lxdh, lxdz, khyh, yhzh, bz);
    }
    DataSet GetCustomer(Text khsh, Text khmc) override { return Call<DataSet>(__func__, khsh, khmc); }
    bool DeleteCustomerInfo(const TStringDynArray& ids) override { return Call<bool>(__func__, ids); }
    void GetBillingMachineKHInfo() override { Call(__func__); }
    void ImportKHXX(Text fileName, int& successCount, int& failCount) override {
        Call(__func__, fileName, successCount, failCount);
        successCount = Reply<int>("ImportKHXX.successCount");
        failCount = Reply<int>("ImportKHXX.failCount");
    }
};

/// Never appears: `ShowModal` is recorded like any other call.
struct TCodingForm : ViewImplements<TCustomUIViewForm, IIntelligentCodeForm>, ScriptedService {
    using ScriptedService::ScriptedService;
    TStringDynArray GetUnassignedCodeHwmcList() override { return Call<TStringDynArray>(__func__); }
    void SetUnassignedCodeHwmcList(const TStringDynArray& names) override { Call(__func__, names); }
    TModalResult ShowModal() override { return Call<int>(__func__); }
};

template <class T, class... Args>
Ref<IInterface> MakeService(Args&... args) {
    return Supports<IInterface>(MakeRef<T>(args...));
}

}  // namespace

ScriptedHost::ScriptedHost() {
    services_ = {
        {"MsgDialogBox", MakeService<TDialogBox>(*this)},
        {"ProgressBar", MakeService<TProgress>(*this)},
        {"AccountMgr", MakeService<TAccounts>(*this)},
        {"DataControl", MakeService<TBasicInfo>(*this)},
        {"BasicInfoOperator", MakeService<TBasicInfo>(*this)},
        {"GoodsManager", MakeService<TGoods>(*this)},
        {"GoodsInfoQueryCondition", MakeService<TCondition>()},
        {"GoodsIntelligentCodeForm", MakeService<TCodingForm>(*this)},
        {"CustomerMgr", MakeService<TCustomers>(*this)},
        {"CustomerManager", MakeService<TCustomers>(*this)},
        {"InvoiceKinds", MakeService<TAppKinds>(*this)},
        {"ThirdpartyAppKinds", MakeService<TAppKinds>(*this)},
        {"PreferentialdutyKinds", MakeService<TDutyKinds>(*this)},
        {"UpdateGoodsTaxClassInfoManager", MakeService<TUpdater>(*this)},
    };
    for (const char* question : {"ShowConfirm", "ShowQuestion"}) Answer(question, kAnswerYes);
    for (const char* change :
         {"AddCustomer", "UpdateCustomer", "DeleteCustomerInfo", "SetWDMC", "KPJHRegistered"})
        Answer(change, true);
    HostContext = MakeRef<TContext>(*this);
}

ScriptedHost::~ScriptedHost() {
    HostContext = nullptr;
}

void ScriptedHost::Inject(TObject& view) {
    for (const auto& [property, service] : services_)
        if (view.ClassType().FindProperty(property)) SetPropValue(view, property, service);
    if (auto* form = dynamic_cast<TQNUIViewForm*>(&view)) form->GetLog()->SetLogger(MakeRef<TLogger>(*this));
}

bool ScriptedHost::Used(const String& property) const {
    const auto service = services_.find(property);
    if (service == services_.end()) return false;
    // A plain value, such as the query condition, does not notice its use.
    const auto* scripted = dynamic_cast<const ScriptedService*>(service->second.Get());
    return !scripted || used_.contains(scripted);
}

void ScriptedHost::MaybeFail(const String& operation) {
    if (const auto failure = failures_.extract(operation)) Raise(failure.mapped());
    if (countdown_ && countdown_->Skipped-- == 0) {
        struck_ = operation;
        // A recorded call is recorded before it fails.
        struckCall_.reset();
        if (!calls_.empty() && calls_.back().starts_with(operation + "(")) struckCall_ = calls_.size() - 1;
        Raise(std::exchange(countdown_, std::nullopt)->Kind);
    }
}

void ScriptedHost::AnswerNil() {
    for (auto& [operation, answer] : answers_)
        if (std::holds_alternative<Ref<IInterface>>(answer)) answer = Ref<IInterface>{};
    AppType.reset();
    PrintInfoSet.reset();
}

}  // namespace kv
