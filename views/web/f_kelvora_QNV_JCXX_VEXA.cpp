/*
 * Shows the web invoicing page for the current company in an embedded browser and offers it host
 * objects to call. Both the first show and a change of company lead to `LoadPage`, which works
 * from `FNsrsbh`, so each caller sets that first. The objects hang from one manager, which the
 * browser receives when it asks for its external object. `TVexaInvoke` holds calls that record in
 * the shared context whether the page is bound.
 */
#include "views/web/f_kelvora_QNV_JCXX_VEXA.h"

#include "framework/common/Kelvora_Utils_Net.h"
#include "framework/common/f_Kelvora_QN_Common_PubFun.h"
#include "framework/services/ServiceHelpers.h"
#include "platform/forms/Dialogs.h"
#include "views/web/WebAddresses.h"

#ifndef KV_DOWNLOAD_URL
#define KV_DOWNLOAD_URL ""
#endif

namespace kv {
namespace {

/// The companion app's download page, a setting of the build.
constexpr char kDownloadUrl[] = KV_DOWNLOAD_URL;

}  // namespace

// `ExternalManager` is registered with a getter alone, `AllowedObjects` with a getter and a
// setter.
const TClassInfo TfrmVexa::Info =
    Describe<TfrmVexa, TQNUIViewForm>("TfrmVexa", "f_kelvora_QNV_JCXX_VEXA")
        .Property("Url", &TfrmVexa::Url)
        .Property("AccountMgr", &TfrmVexa::AccountMgr)
        .Property("ExternalManager", &TfrmVexa::GetExternalManager)
        .Property("AllowedObjects", &TfrmVexa::GetAllowedObjects, &TfrmVexa::SetAllowedObjects);

void TfrmVexa::RefreshCompany() {
    TQNUIViewForm::RefreshCompany();
    const String nsrsbh = CurrentNsrsbh();
    // A refresh for the same company does not navigate again, so the web page keeps its state.
    if (nsrsbh == FNsrsbh) return;
    FNsrsbh = nsrsbh;
    try {
        LoadPage();
    } catch (...) {
        // Otherwise the page of the last company would stay for good.
        FNsrsbh.clear();
        throw;
    }
}

void TfrmVexa::FormCreate() {
    AfterShow = Handler(this, &TfrmVexa::DoAfterShow);
    FLoaded = false;
    const Ref<TExternalManager> manager = MakeRef<TExternalManager>();
    externalManager_ = manager.Get();
    // This reference keeps the manager alive once the local one ends with the method.
    FExternalDispatch = manager;
    FViewControler = Make<TUIViewControler>(this).release();
    FBrowserControler = Make<TWebbrowserControler>(EmbeddedWBMain).release();
    // The items own the controllers from here on.
    TExternalItem& container = manager->Externals().Add();
    container.ExternalName = "container";
    container.ExternalObject = FViewControler;
    TExternalItem& webbrowser = manager->Externals().Add();
    webbrowser.ExternalName = "webbrowser";
    webbrowser.ExternalObject = FBrowserControler;

    EmbeddedWBMain->OnGetExternal = Handler(this, &TfrmVexa::EmbeddedWBMainGetExternal);
    XPTillerLabel3->OnClick = Handler(this, &TfrmVexa::XPTillerLabel3Click);
}

void TfrmVexa::FormDestroy() {
    // The browser may still hold the manager, which then outlives the view with its controllers.
    EmbeddedWBMain->OnGetExternal = nullptr;
    // These fields are only forgotten, not deleted: the manager's items own the controllers, and
    // the manager lives as long as someone still holds a reference to it.
    externalManager_ = nullptr;
    FViewControler = nullptr;
    FBrowserControler = nullptr;
    FExternalDispatch = nullptr;
}

void TfrmVexa::EmbeddedWBMainGetExternal(TObject*, Ref<IDispatch>& external) {
    GetLog()->Debug("EmbeddedWBMainGetExternal");
    // Script in the page sees this object as `window.external`.
    external = FExternalDispatch;
}

void TfrmVexa::XPTillerLabel3Click() {
    // A build setting that is not an http or https address makes the click do nothing.
    if (IsWebAddress(kDownloadUrl)) ShellOpen("Explorer.exe", kDownloadUrl);
}

void TfrmVexa::DoAfterShow() {
    // Set before the load, which reads this field. It also lets a later refresh for the same
    // company return at once.
    FNsrsbh = CurrentNsrsbh();
    if (!FLoaded) LoadPage();
}

void TfrmVexa::LoadPage() {
    if (FNsrsbh.empty()) return MsgDialogBox->ShowInfo("软件没有找到纳税人信息，此功能不可使用。");
    const Ref<IQNAccount> account = AccountMgr->GetAccountByNsrsbh(FNsrsbh);
    if (!account) return MsgDialogBox->ShowInfo("纳税人信息异常。");
    const String pointName = account->GetKPJMC();
    // The page is not opened without a point name. `FLoaded` is left as it was, so if no page has
    // loaded yet, the next show tries again once the user has entered the name.
    if (Trim(pointName).empty())
        return MsgDialogBox->ShowInfo("纳税人信息网点名称为空，请前往“基础设置”- “企业信息维护” 进行设置。");
    // Each load makes a new GUID, so two loads for the same company have different addresses.
    const String address = VexaAddress(Url, {.Nsrmc = account->GetNsrmc(),
                                             .Nsrsbh = account->GetNsrsbh(),
                                             .KPJMC = pointName,
                                             .KPJH = account->GetKPJH(),
                                             .Mac = GetLocalMAC(),
                                             .Guid = CreateGUIDString()});
    EmbeddedWBMain->Navigate(address);
    GetLog()->Debug(address);
    // Reached only after the browser has been sent to an address. The early returns above skip it,
    // and it is not reset on a change of company, which `RefreshCompany` handles.
    FLoaded = true;
}

const TClassInfo TVexaInvoke::Info =
    Describe<TVexaInvoke, TKVInvokableObject>("TVexaInvoke", "f_kelvora_QNV_JCXX_VEXA")
        .Method("Bound", &TVexaInvoke::Bound)
        .Method("DisBound", &TVexaInvoke::DisBound)
        .Method("updateWdmc", &TVexaInvoke::updateWdmc);

// The flag lives in the context and not in this object, so it outlasts the call. `DisBound` clears
// the same flag, and repeating either call changes nothing more.
String TVexaInvoke::Bound() {
    GetQNContext()->SetBindVexa(true);
    return {};
}

String TVexaInvoke::DisBound() {
    GetQNContext()->SetBindVexa(false);
    return {};
}

String TVexaInvoke::updateWdmc(String) {
    return {};
}

}  // namespace kv
