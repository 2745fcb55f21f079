#include "host/app/Host.h"

#include "framework/log/Kelvora_Log_Utils.h"
#include "host/business/QueryCondition.h"
#include "host/services/Context.h"
#include "host/services/Logger.h"
#include "platform/forms/PopupMenu.h"

namespace kv::host {
namespace {

constexpr wchar_t kModuleFile[] = LR"(Bin\View\QNVJCXX.dll)";

struct TTab {
    const char* View;
    const char* Caption;
};

constexpr TTab kTabs[] = {
    {kGoodsView, "商品维护"},
    {kCustomersView, "客户信息"},
    {kSettingsView, "基础设置"},
    {kWebView, "在线开票"},
};

TBusiness OpenBusiness(const std::filesystem::path& folder, const Ref<ILogger>& logger) {
    const auto warn = [logger](const String& text) {
        logger->SetCategory(nullptr);
        logger->Warn(text, nullptr);
    };
    try {
        return {folder, warn};
    } catch (const Exception& error) {
        throw Exception{error.Message() + "\n\n" + FromWide((folder / TStore::kDatabaseName).native())};
    }
}

template <class I>
TVariant Offer(const Ref<I>& object) {
    return Ref<IInterface>{object};
}

}  // namespace

THost::THost(THostOptions options)
    : options_{std::move(options)},
      logger_{MakeRef<TLogger>(options_.DataFolder / kLogName, options_.Debug)},
      business_{OpenBusiness(options_.DataFolder, logger_)},
      progressBar_{MakeRef<TProgressBar>()},
      dialogBox_{MakeRef<TDialogBox>(progressBar_, logger_)},
      exceptionHandler_{Application().OnException,
                        [this](TObject*, const std::exception& error) { dialogBox_->ShowException(error); }},
      module_{(options_.RootFolder / kModuleFile).make_preferred(),
              MakeContext(business_, options_.RootFolder), logger_},
      mainForm_{Make<TMainForm>()} {
    Application().MainForm = mainForm_.get();
    for (const TTab& tab : kTabs)
        if (Factory().IsRegistered(tab.View))
            mainForm_->AddTab(tab.View, tab.Caption).OnClick = [this, tab](TObject*) { OpenView(tab.View); };
    mainForm_->btnCompany->SetCaption(business_.Store->Company().Name);
    mainForm_->btnCompany->OnClick = Handler(this, &THost::ShowCompanyMenu);
}

/// The window goes first, so that nobody sees its views being taken apart.
THost::~THost() {
    mainForm_->Hide();
}

void THost::Run() {
    mainForm_->Show();
    const auto isRegistered = [this](const TTab& tab) { return Factory().IsRegistered(tab.View); };
    if (const auto first = std::ranges::find_if(kTabs, isRegistered); first != std::end(kTabs))
        Application().Guard([&] { OpenView(first->View); });
    Application().Run();
}

TForm& THost::OpenView(const String& className) {
    const Ref<IQNUIView> view = View(className);
    auto& form = dynamic_cast<TForm&>(*view->GetObject());
    mainForm_->SetVisible(true);
    mainForm_->SelectTab(className);
    form.SetParent(mainForm_->pnlViews);
    view->SetAlign(alClient);
    view->Show();
    if (TForm* previous = std::exchange(shownView_, &form); previous && previous != &form) previous->Hide();
    return form;
}

void THost::SwitchCompany(const String& nsrsbh) {
    if (nsrsbh == business_.Store->Nsrsbh()) return;
    const String name = business_.Store->FindCompany(nsrsbh).Name;
    business_.Store->SelectCompany(nsrsbh);
    mainForm_->btnCompany->SetCaption(name);
    // One view's failure must not leave the others with the old company.
    for (const auto& entry : views_) Application().Guard([&] { entry.second->RefreshCompany(); });
}

Ref<IQNUIView> THost::View(const String& className) {
    if (views_.contains(className)) return views_[className];
    const Ref<IQNUIView> view = Factory().CreateView(className);
    Inject(*view->GetObject());
    return views_[className] = view;
}

/// A view gets whichever of these it publishes.
void THost::Inject(TObject& view) {
    const std::shared_ptr<TLogUtils> log = Make<TLogUtils>(&view.ClassType());
    log->SetLogger(logger_);
    const std::pair<const char*, TVariant> offers[] = {
        {"Log", ToVariant(log)},
        {"MsgDialogBox", Offer<IMsgDialogBox>(dialogBox_)},
        {"ProgressBar", Offer<IProgressBar>(progressBar_)},
        {"AccountMgr", Offer(business_.Accounts)},
        {"DataControl", Offer(business_.BasicInfo)},
        {"BasicInfoOperator", Offer(business_.BasicInfo)},
        {"GoodsManager", Offer(business_.Goods)},
        {"CustomerMgr", Offer(business_.Customers)},
        {"UpdateGoodsTaxClassInfoManager", Offer(business_.TaxClassUpdater)},
        {"InvoiceKinds", Offer(business_.InvoiceKinds)},
        {"ThirdpartyAppKinds", Offer(business_.AppKinds)},
        {"PreferentialdutyKinds", Offer(business_.ExemptionKinds)},
        {"GoodsInfoQueryCondition", Offer<IGoodsInfoQueryCondition>(MakeRef<TQueryCondition>())},
        {"Url", options_.WebUrl},
        {"SmkpUrl", options_.ScanUrl},
    };
    for (const auto& [name, value] : offers)
        if (view.ClassType().FindProperty(name)) SetPropValue(view, name, value);

    constexpr char kCodingProperty[] = "GoodsIntelligentCodeForm";
    if (view.ClassType().FindProperty(kCodingProperty) && Factory().IsRegistered(kIntelligentCodingView))
        SetPropValue(view, kCodingProperty, Offer(View(kIntelligentCodingView)));
}

void THost::ShowCompanyMenu() {
    const auto menu = Make<TPopupMenu>();
    for (const TCompany& company : business_.Store->Companies())
        menu->Items.push_back({company.Name, [this, company](TObject*) { SwitchCompany(company.Nsrsbh); },
                               company.Nsrsbh == business_.Store->Nsrsbh()});
    TFlatButton& button = *mainForm_->btnCompany;
    menu->Popup(button.ClientToScreen({0, button.GetHeight()}));
}

}  // namespace kv::host
