/*
 * Covers the page of account names: editing a name in the tree, saving by the button or on
 * leaving, and what happens when a write or a synchronisation fails. The fixture opens the page
 * first, and Rename and Name both work on row 1, column 2, which is the name of B's account.
 */
#include "views/settings/f_Kelvora_QNV_JCXX_QYXXSetting.h"

#include "tests/views/settings/SettingsTest.h"

namespace kv {
namespace {

class AccountsPage : public SettingsTest {
protected:
    void SetUp() override {
        ClickTab(view->lbQyxx);
        page = &Current<TfrmQYXXSetting>();
    }

    void Rename(StringView name) { TypeInCell(page->VST_BillTypeInfo, 1, 2, name); }
    String Name() { return page->VST_BillTypeInfo->CellText(NodeAt(page->VST_BillTypeInfo, 1), 2); }

    TfrmQYXXSetting* page = nullptr;
};

TEST_F(AccountsPage, SavesAndSynchronisesEveryAccountOnLeaving) {
    Rename(" 二店");
    ClickTab(view->lbQdSet);
    // Both accounts are written although only B's was renamed, each one synchronised before the
    // next is written. The leading blank of the new name is kept.
    EXPECT_CALLS(kLeaveQuestion, "SetWDMC(A, 总店)", "KPJHRegistered(A, True)", "SetWDMC(B,  二店)",
                 "KPJHRegistered(B, True)", kSavedNotice);
    EXPECT_FALSE(page->IsModified());
}

TEST_F(AccountsPage, IsNotModifiedByBlanksTheSameNameOrOtherColumns) {
    Rename("  ");
    PressKey(VK_RETURN);
    Rename("分店");
    TypeInCell(page->VST_BillTypeInfo, 0, 0, "x");
    Click(*page->btnSave);
    // This one warning comes from the blank name. Retyping 分店, typing in column 0 and saving an
    // unmodified page add no call.
    EXPECT_CALLS("ShowWarning(开票点名称不能为空。)");
    EXPECT_EQ(Name(), "分店");
}

TEST_F(AccountsPage, ReportsEachFailedSynchronisationAndGoesOn) {
    Rename("二店");
    host.Fail("KPJHRegistered");
    // The first synchronisation throws and the second returns false, so the two messages differ in
    // their reason. Neither stops the save, which still ends with its notice.
    host.Answer("KPJHRegistered", false);
    Click(*page->btnSave);
    const String failed = "ShowError(同步开票点名称到服务器失败。错误原因：";
    EXPECT_CALLS("SetWDMC(A, 总店)", "KPJHRegistered(A, True)", failed + "业务错误)", "SetWDMC(B, 二店)",
                 "KPJHRegistered(B, True)", failed + "服务器未接受。)", kSavedNotice);
}

TEST_F(AccountsPage, StaysModifiedWhenANameIsNotWrittenAndGoesBackOnNo) {
    Rename("二店");
    host.Answer("SetWDMC", false);
    Click(*page->btnSave);
    // A refused write ends the save at A: nothing is synchronised and B is not tried.
    EXPECT_CALLS("SetWDMC(A, 总店)", "ShowError(保存开票点名称失败。)");
    host.Fail("SetWDMC");
    ClickTab(view->lbQdSet);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(kBusinessFailure));
    EXPECT_TRUE(IsHighlighted(view->lbQyxx));

    host.Answer("ShowQuestion", kAnswerNo);
    ClickTab(view->lbQdSet);
    EXPECT_EQ(Name(), "分店");
    EXPECT_TRUE(IsHighlighted(view->lbQdSet));
}

TEST_F(AccountsPage, FollowsACompanySwitchEvenWhenItsSaveThrows) {
    Rename("二店");
    host.Fail("SetWDMC");
    // The exception reaches the caller, but by then the page has already gone over to B.
    EXPECT_ANY_THROW(SwitchCompany(1));
    EXPECT_TRUE(page->IsLoadedFor("B"));
}

}  // namespace
}  // namespace kv
