/*
 * Hosts the settings pages behind a row of tabs and shows one at a time. A tab's click makes its
 * page on first use, and `SelectTab` then lets the old page object, swaps the two and marks the
 * tab. `HandDown` gives the new page its services before `FollowCompany` gives it the company.
 * Pages are kept for reuse until the form is destroyed, and `nsrsbh_` holds the number last passed
 * on.
 */
#include "views/settings/f_Kelvora_QNV_JCXX_Main.h"

#include <algorithm>

#include "framework/services/ServiceHelpers.h"
#include "platform/forms/Application.h"
#include "platform/rtl/ClassInfo.h"
#include "views/coding/f_Kelvora_QN_UIJCXX_GoodsTaxClassCoding.h"
#include "views/settings/f_Kelvora_QNV_JCXX_FPCYXXSetting.h"
#include "views/settings/f_Kelvora_QNV_JCXX_KPJSetting.h"
#include "views/settings/f_Kelvora_QNV_JCXX_QYXXSetting.h"
#include "views/settings/f_Kelvora_QNV_JCXX_QdSetting.h"
#include "views/web/f_Kelvora_QNV_JCXX_SMKPSZ.h"

namespace kv {
namespace {

/// How far the bar reaches beyond each end of its tab.
constexpr int kBarOverhang = 15;

}  // namespace

// The pages do not see these properties directly. `HandDown` copies the services when a page is
// shown, so one replaced later may reach the open page only at its next showing.
const TClassInfo TfrmJcxxMain::Info =
    Describe<TfrmJcxxMain, TQNUIViewForm>("TfrmJcxxMain", "f_Kelvora_QNV_JCXX_Main")
        .Property("DataControl", &TfrmJcxxMain::DataControl, &TfrmJcxxMain::SetDataControl)
        .Property("InvoiceKinds", &TfrmJcxxMain::InvoiceKinds)
        .Property("ThirdpartyAppKinds", &TfrmJcxxMain::ThirdpartyAppKinds)
        .Property("AccountMgr", &TfrmJcxxMain::AccountMgr)
        .Property("GoodsManager", &TfrmJcxxMain::GoodsManager)
        .Property("UpdateGoodsTaxClassInfoManager", &TfrmJcxxMain::UpdateGoodsTaxClassInfoManager)
        .Property("GoodsIntelligentCodeForm", &TfrmJcxxMain::GoodsIntelligentCodeForm)
        .Property("SmkpUrl", &TfrmJcxxMain::SmkpUrl);

void TfrmJcxxMain::RefreshCompany() {
    // `ConfirmLeave` may wait for the user, and the form could be released meanwhile. Declared
    // first, this outlives `follow`, which still uses the form.
    const auto alive = KeepAlive();
    // The host has switched already, so the page follows whatever becomes of its changes.
    const Finally follow{[this] { FollowCompany(); }};
    if (currentPage_ && !nsrsbh_.empty()) currentPage_->ConfirmLeave();
}

void TfrmJcxxMain::FormCreate() {
    AfterShow = Handler(this, &TfrmJcxxMain::OnAfterShow);
    // The panels cover the form, which therefore may not be painted after a change of size.
    OnPaint = pnlTop->OnResize = Handler(this, &TfrmJcxxMain::FormPaint);
    OnTurnPage = Handler(this, &TfrmJcxxMain::FormTurnPage);
    lbSoftSet->OnClick = Handler(this, &TfrmJcxxMain::lbSoftSetClick);
    lbSsFlbm->OnClick = Handler(this, &TfrmJcxxMain::lbSsFlbmClick);
    lbQdSet->OnClick = Handler(this, &TfrmJcxxMain::lbQdSetClick);
    lbQyxx->OnClick = Handler(this, &TfrmJcxxMain::lbQyxxClick);
    lbCYXX->OnClick = Handler(this, &TfrmJcxxMain::lbCYXXClick);
    lbSmkpsz->OnClick = Handler(this, &TfrmJcxxMain::lbSmkpszClick);
}

void TfrmJcxxMain::FormDestroy() {
    SetParent(nullptr);
    // The other pages go first; the current one still has to be hidden and detached.
    std::erase_if(pages_, [this](const auto& entry) { return entry.second.get() != currentPage_; });
    if (TfrmSettingBase* page = std::exchange(currentPage_, nullptr)) {
        // Still visible, it would come up as a window of its own.
        page->Hide();
        page->SetParent(nullptr);
    }
    pages_.clear();
}

void TfrmJcxxMain::FormPaint() {
    // The label's right edge lands on the middle of the panel: with widths 1000 and 120, it runs
    // from 380 to 500.
    XPTillerLabel1->SetLeft(pnlTop->GetWidth() / 2 - XPTillerLabel1->GetWidth());
}

void TfrmJcxxMain::OnAfterShow() {
    if (!currentPage_) return lbSoftSetClick();
    const String nsrsbh = CurrentNsrsbh();
    // The page already holds this company's data, so showing the form again changes nothing.
    if (currentPage_->IsLoadedFor(nsrsbh)) return;
    // A load that failed is repeated, but not over what the user has typed since.
    if (nsrsbh != nsrsbh_ || !currentPage_->IsModified()) FollowCompany();
}

void TfrmJcxxMain::FormTurnPage(TObject*, bool forward) {
    auto tabs = Tabs();
    if (!forward) std::ranges::reverse(tabs);
    const auto current = std::ranges::find_if(tabs, [this](const TXPTillerLabel* tab) {
        return pages_.contains(tab) && pages_.at(tab).get() == currentPage_;
    });
    if (current == tabs.end()) return;
    // The current tab moves to the end and its successor to the front. With tabs A B C D and B
    // current, forward gives C D A B; backward, the reversed row gives A D C B. Hidden tabs are
    // passed over, and the search wraps round.
    std::ranges::rotate(tabs, current + 1);
    (*std::ranges::find_if(tabs, &TControl::GetVisible))->Click();
}

// The cast is not checked at run time, so a tab must be asked for the same page type each time.
template <class Page>
Page& TfrmJcxxMain::PageOf(const TXPTillerLabel* tab) {
    if (!pages_.contains(tab)) pages_.emplace(tab, Make<Page>());
    return static_cast<Page&>(*pages_.at(tab));
}

void TfrmJcxxMain::lbSoftSetClick() {
    SelectTab(lbSoftSet, PageOf<TfrmKPJSetting>(lbSoftSet));
}

void TfrmJcxxMain::lbSsFlbmClick() {
    SelectTab(lbSsFlbm, PageOf<TFrm_GoodsTaxClassCoding>(lbSsFlbm));
}

void TfrmJcxxMain::lbQdSetClick() {
    SelectTab(lbQdSet, PageOf<TfrmQdSetting>(lbQdSet));
}

void TfrmJcxxMain::lbQyxxClick() {
    SelectTab(lbQyxx, PageOf<TfrmQYXXSetting>(lbQyxx));
}

void TfrmJcxxMain::lbCYXXClick() {
    SelectTab(lbCYXX, PageOf<TfrmFPCYXXSetting>(lbCYXX));
}

void TfrmJcxxMain::lbSmkpszClick() {
    auto& page = PageOf<TfrmSMKPSeting>(lbSmkpsz);
    // Set before the page is selected, because selecting it is what gives it the company. The page
    // on display keeps its address.
    if (&page != currentPage_) page.FBaseUrl = SmkpUrl;
    SelectTab(lbSmkpsz, page);
}

void TfrmJcxxMain::SelectTab(TXPTillerLabel* tab, TfrmSettingBase& page) {
    // The current tab's page is brought up again only when it failed to load: that is how the user asks.
    if (switching_ || (&page == currentPage_ && page.IsLoadedFor(CurrentNsrsbh()))) return;
    const auto alive = KeepAlive();
    // Switching processes messages, so another click can arrive halfway. It is ignored as long as
    // this is set.
    const ScopedValue busy{switching_, true};
    // Runs even after an exception, but marks the tab only if its page has become the current one.
    // After a refused leave the old tab stays marked.
    const Finally highlight{[&] {
        if (&page == currentPage_) HighlightTab(*tab);
    }};
    if (ShowSettingView(page)) page.SetFocus();
}

bool TfrmJcxxMain::ShowSettingView(TfrmSettingBase& page) {
    Application().ProcessMessages();
    if (currentPage_) {
        // Without a company there is nothing to confirm. A refusal returns before anything has
        // been touched.
        if (!nsrsbh_.empty() && !currentPage_->ConfirmLeave()) return false;
        currentPage_->Hide();
        Application().ProcessMessages();
        currentPage_->SetParent(nullptr);
        Application().ProcessMessages();
    }
    page.SetParent(pnlMain);
    page.SetAlign(alClient);
    currentPage_ = &page;
    // The services have to be there before `FollowCompany`, since loading uses them.
    HandDown(page);
    // The page is shown after it got its company, so what it does after a show, such as marking
    // empty edits, sees the new values. It is shown even if that step throws.
    const Finally show{[&page] { page.Show(); }};
    FollowCompany();
    return true;
}

void TfrmJcxxMain::HandDown(TfrmSettingBase& page) const {
    page.MsgDialogBox = MsgDialogBox;
    page.ProgressBar = ProgressBar;
    page.DataControl = DataControl;
    page.AccountMgr = AccountMgr;
    page.GoodsManager = GoodsManager;
    page.UpdateGoodsTaxClassInfoManager = UpdateGoodsTaxClassInfoManager;
    page.ThirdpartyAppKinds = ThirdpartyAppKinds;
    page.InvoiceKinds = InvoiceKinds;
    page.GoodsIntelligentCodeForm = GoodsIntelligentCodeForm;
    // Without a log of its own, the form leaves the page's as it is.
    if (GetLog()) page.Log = GetLog();
}

void TfrmJcxxMain::HighlightTab(TXPTillerLabel& tab) {
    for (TXPTillerLabel* each : Tabs()) each->Font().SetColor(each == &tab ? pnlUnLine->GetColor() : clBlack);
    // A tab 80 wide at 200 gets a bar 110 wide at 185, which ends at 295, 15 beyond the tab.
    pnlUnLine->SetWidth(tab.GetWidth() + 2 * kBarOverhang);
    pnlUnLine->SetLeft(tab.GetLeft() - kBarOverhang);
}

void TfrmJcxxMain::FollowCompany() {
    // Remembered even without a page, because `OnAfterShow` compares with it to tell a switch of
    // company from a failed load.
    nsrsbh_ = CurrentNsrsbh();
    if (currentPage_) currentPage_->SetNsrsbh(nsrsbh_);
}

}  // namespace kv
