/*
 * Drives the whole settings view: when its pages are made and loaded, when leaving one asks to
 * save, what a throwing load does to the tabs, and how keys and resizing act. Each test changes
 * the view through clicks, typing or SwitchCompany, then compares the calls that the scripted host
 * recorded, or looks at the highlighted tab and the current page. Reading the recorded calls also
 * empties the list, so an expectation covers just the steps since the last reading, and moving a
 * step changes what the next one sees.
 */
#include "tests/views/settings/SettingsTest.h"
#include "views/settings/f_Kelvora_QNV_JCXX_FPCYXXSetting.h"
#include "views/settings/f_Kelvora_QNV_JCXX_KPJSetting.h"
#include "views/settings/f_Kelvora_QNV_JCXX_QYXXSetting.h"
#include "views/settings/f_Kelvora_QNV_JCXX_QdSetting.h"

namespace kv {
namespace {

using SettingsView = SettingsTest;

TEST_F(SettingsView, MakesNoPageBeforeItIsShown) {
    SwitchCompany(1);
    EXPECT_EQ(view->CurrentPage(), nullptr);
    EXPECT_CALLS();
}

TEST_F(SettingsView, LoadsEachPageOnceForACompany) {
    Open();
    EXPECT_CALLS("GetThirdpartyAppInfo(A)", "GetTaxClassEnableState()");
    EXPECT_TRUE(IsHighlighted(view->lbSoftSet));
    EXPECT_EQ(view->CurrentPage()->Log, view->GetLog());
    ClickTab(view->lbSoftSet);
    EXPECT_CALLS();
    ClickTab(view->lbCYXX);
    EXPECT_CALLS("GetBasicInfo()", "GetBillTypeInfo()");
    EXPECT_TRUE(IsHighlighted(view->lbCYXX));
    // Both pages are already loaded for A. Going back and forth therefore gives a single call,
    // GetTaxClassEnableState, which lbSoftSet's page makes again when it is shown; the per-company
    // data is not fetched twice.
    ClickTab(view->lbSoftSet);
    ClickTab(view->lbCYXX);
    EXPECT_CALLS("GetTaxClassEnableState()");

    SwitchCompany(1);
    EXPECT_CALLS("GetBasicInfo()", "GetBillTypeInfo()");
    // The switch loaded only the page in front. This one still holds A's data and fetches B's when
    // its tab is clicked.
    ClickTab(view->lbSoftSet);
    EXPECT_CALLS("GetThirdpartyAppInfo(B)", "GetTaxClassEnableState()");
}

TEST_F(SettingsView, CatchesUpWithTheCompanyWhenShownAgain) {
    Open();
    view->Hide();
    // RefreshCompany is not called here, so the second Open has to notice the new company by
    // itself, and load for it exactly once.
    host.Nsrsbh = "B";
    Open();
    EXPECT_THAT(host.TakeCalls(), testing::Contains("GetThirdpartyAppInfo(B)").Times(1));
}

TEST_F(SettingsView, NeitherLoadsNorAsksWithoutACompany) {
    host.Nsrsbh = "";
    Open();
    TypeText("x");
    ClickTab(view->lbCYXX);
    // With an empty Nsrsbh the loads that depend on a company are absent, and the typed "x" brings
    // up no question. The one call left takes no company.
    EXPECT_CALLS("GetTaxClassEnableState()");
    EXPECT_TRUE(IsHighlighted(view->lbCYXX));
}

TEST_F(SettingsView, DiscardsAtACompanySwitchTheChangesThatTheUserWouldNotSave) {
    using testing::StartsWith;
    host.Answer("ShowQuestion", kAnswerNo);
    // The lambdas look up the current page when they run, not when the table is built. Each must
    // run after the click on its own tab, or the cast in Current throws.
    const std::pair<TXPTillerLabel*, std::function<void()>> changes[] = {
        {view->lbSoftSet, [this] { Retype(*Current<TfrmKPJSetting>().edtPassword, "new"); }},
        {view->lbQdSet, [this] { Retype(*Current<TfrmQdSetting>().edtUpDownOffset, "5"); }},
        {view->lbQyxx, [this] { TypeInCell(Current<TfrmQYXXSetting>().VST_BillTypeInfo, 1, 2, "二店"); }},
        {view->lbCYXX, [this] { Retype(*Current<TfrmFPCYXXSetting>().XPTEdt_FHR, "王五"); }},
    };
    // Alternates 1, 0, 1, 0, starting from company A, so every round really changes the company.
    int company = 0;
    for (const auto& [tab, change] : changes) {
        ClickTab(tab);
        change();
        // Drops the calls made by opening the page and typing, which leaves only those of the
        // switch to be examined.
        host.TakeCalls();
        SwitchCompany(company = 1 - company);
        const TStringDynArray calls = host.TakeCalls();
        EXPECT_THAT(calls, testing::Contains(kLeaveQuestion)) << tab->GetName();
        EXPECT_THAT(calls, testing::Not(testing::Contains(testing::AnyOf(
                               StartsWith("Save"), StartsWith("SetValue"), StartsWith("SetWDMC"),
                               StartsWith("UpdateBillTypeInfo"), StartsWith("SetTaxClassEnableState")))))
            << tab->GetName();
        EXPECT_TRUE(view->CurrentPage()->IsLoadedFor(host.Nsrsbh)) << tab->GetName();
        EXPECT_FALSE(view->CurrentPage()->IsModified()) << tab->GetName();
    }
}

TEST_F(SettingsView, ShowsAPageWhoseLoadThrowsAndLoadsItWhenAskedAgain) {
    host.Fail("GetBillTypeInfo");
    ClickTab(view->lbCYXX);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(kBusinessFailure));
    auto& page = Current<TfrmFPCYXXSetting>();
    // The page stays in front with its tab highlighted although its load threw. Since it does not
    // count as loaded, the next click on the same tab loads it, whereas a click on the tab of a
    // loaded page makes no call.
    EXPECT_TRUE(page.Showing());
    EXPECT_TRUE(IsHighlighted(view->lbCYXX));

    ClickTab(view->lbCYXX);
    EXPECT_EQ(page.VST_BillTypeInfo->TotalCount(), 2);
    EXPECT_TRUE(page.Showing());
}

TEST_F(SettingsView, StillAsksBeforeLeavingAFirstPageThatFailedToLoad) {
    host.Fail("GetThirdpartyAppKind");
    Open();
    EXPECT_EQ(TakeErrors().size(), 1u);
    // The page failed to load, yet text typed into it still counts as a change, so it asks and its
    // tab stays highlighted.
    Retype(*Current<TfrmKPJSetting>().edtUsername, "admin");
    ClickTab(view->lbQyxx);
    EXPECT_THAT(host.TakeCalls(), testing::Contains(kLeaveQuestion));
    EXPECT_TRUE(IsHighlighted(view->lbSoftSet));
}

TEST_F(SettingsView, LeavesAPageWhoseDiscardingReloadThrows) {
    ClickTab(view->lbCYXX);
    auto& page = Current<TfrmFPCYXXSetting>();
    TypeInCell(page.VST_BillTypeInfo, 0, 1, "5");
    host.Answer("ShowQuestion", kAnswerNo);
    // Answering No reloads the page to drop the edit, and here that reload fails. The error is
    // reported once, the view still moves to lbQyxx, and coming back finds the page unmodified.
    host.Fail("GetBillTypeInfo");
    ClickTab(view->lbQyxx);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_TRUE(IsHighlighted(view->lbQyxx));
    ClickTab(view->lbCYXX);
    EXPECT_FALSE(page.IsModified());
}

TEST_F(SettingsView, IgnoresAClickThatArrivesDuringASwitch) {
    // GetBasicInfo is called while lbCYXX's page loads, so this click lands in the middle of the
    // switch. It must not put another page in front.
    host.During("GetBasicInfo", [this] { view->lbQyxx->Click(); });
    ClickTab(view->lbCYXX);
    EXPECT_TRUE(Current<TfrmFPCYXXSetting>().Showing());
    EXPECT_TRUE(IsHighlighted(view->lbCYXX));
}

TEST_F(SettingsView, GoesRoundItsVisibleTabsWithCtrlTab) {
    Open();
    // Backwards from the first tab wraps round to lbCYXX, then reaches lbQyxx. Two steps forward
    // pass lbCYXX and wrap to lbSoftSet.
    PressKey(VK_TAB, {ssCtrl, ssShift});
    EXPECT_TRUE(IsHighlighted(view->lbCYXX));
    PressKey(VK_TAB, {ssCtrl, ssShift});
    EXPECT_TRUE(IsHighlighted(view->lbQyxx));
    for (int turn = 0; turn < 2; ++turn) PressKey(VK_TAB, {ssCtrl});
    EXPECT_TRUE(IsHighlighted(view->lbSoftSet));
}

TEST_F(SettingsView, KeepsTitleAndPageInPlaceWhenResized) {
    Open();
    view->SetClientSize(1200, 700);
    // At a client width of 1200 the title has to end at 600 and pnlMain to be 50 narrower than the
    // view, with the page filling pnlMain.
    EXPECT_EQ(view->XPTillerLabel1->BoundsRect().Right, 600);
    EXPECT_EQ(view->CurrentPage()->BoundsRect(), view->pnlMain->GetClientRect());
    EXPECT_EQ(view->pnlMain->GetWidth(), 1150);
}

}  // namespace
}  // namespace kv
