#include "views/settings/f_Kelvora_QNV_JCXX_KPJSetting.h"

#include "tests/views/settings/SettingsTest.h"

namespace kv {
namespace {

class SystemPage : public SettingsTest {
protected:
    TfrmKPJSetting& OpenPage() {
        ClickTab(view->lbSoftSet);
        return Current<TfrmKPJSetting>();
    }
};

TEST_F(SystemPage, ShowsTheRecordAndSavesItTrimmed) {
    auto& page = OpenPage();
    EXPECT_EQ(page.edtThridAppName->GetText(), "百旺开票软件（税控盘版）");
    EXPECT_TRUE(page.edtSkpPassword->Showing());
    Retype(*page.edtUsername, "admin  ");
    EXPECT_FALSE(page.IsModified());
    Click(*page.chkEnableTaxClass);
    EXPECT_TRUE(page.IsModified());

    Click(*page.btnSave);
    EXPECT_CALLS("SaveKPXTXX(A, 05, C:\\kp.exe, admin, pw, kl, skp)", "SetTaxClassEnableState(False)",
                 "GetThirdpartyAppInfo(A)", kSavedNotice);
    EXPECT_FALSE(page.IsModified());
}

TEST_F(SystemPage, MasksItsSecretsAlsoWhenItComesBack) {
    auto& page = OpenPage();
    ClickTab(view->lbQyxx);
    ClickTab(view->lbSoftSet);
    for (TXPTilerEditEx* edit : {page.edtPassword, page.edtCerPassword, page.edtSkpPassword}) {
        EXPECT_EQ(edit->Send(EM_GETPASSWORDCHAR), '*');
        EXPECT_FALSE(GetWindowLongW(edit->Handle(), GWL_STYLE) & ES_MULTILINE);
    }
    EXPECT_FALSE(page.IsModified());
}

TEST_F(SystemPage, ShowsNoCharacterOfASecret) {
    auto& page = OpenPage();
    // Two texts of one length look alike only where the edit masks them: while typed, without the caret
    // that blinks, and afterwards.
    const auto look = [&page](TXPTilerEditEx& edit, StringView text) {
        Retype(edit, text);
        HideCaret(edit.Handle());
        auto typing = ScreenPixels(edit);
        ShowCaret(edit.Handle());
        page.edtPath->SetFocus();
        return std::pair{std::move(typing), ScreenPixels(edit)};
    };
    for (TXPTilerEditEx* edit : {page.edtPassword, page.edtCerPassword, page.edtSkpPassword})
        EXPECT_EQ(look(*edit, "甲pw-17"), look(*edit, "乙kl-82")) << edit->GetName();
    EXPECT_NE(look(*page.edtUsername, "甲pw-17"), look(*page.edtUsername, "乙kl-82"));
}

TEST_F(SystemPage, KeepsTheHiddenDiskPasswordAndAnUnlistedCode) {
    StoreSystem("01");
    auto& page = OpenPage();
    EXPECT_FALSE(page.edtSkpPassword->GetVisible() || page.XPTillerLabel9->GetVisible());
    StoreSystem("99");
    SwitchCompany(1);
    EXPECT_EQ(page.edtThridAppName->GetText(), "");
    Click(*page.btnSave);
    EXPECT_THAT(host.TakeCalls(), testing::Contains("SaveKPXTXX(B, 99, C:\\kp.exe, admin, pw, kl, skp)"));
}

TEST_F(SystemPage, WithoutARecordMarksAndDemandsWhatIsMissing) {
    StoreData("GetThirdpartyAppInfo", MakeDataSet({"KPXTLX"}));
    auto& page = OpenPage();
    EXPECT_EQ(page.edtCerPassword->GetUnfocusedColor(), clRed);
    Retype(*page.edtSkpPassword, "skp");
    EXPECT_FALSE(page.IsModified());
    Click(*page.btnSave);
    EXPECT_CALLS("ShowInfo(“防伪税控系统用户名”不能为空。)");
    Retype(*page.edtUsername, "admin");
    ClickTab(view->lbQyxx);
    EXPECT_CALLS(kLeaveQuestion, "ShowInfo(“税控盘密码（证书口令）” 不能为空。)");
    EXPECT_TRUE(IsHighlighted(view->lbSoftSet));
}

TEST_F(SystemPage, IsNotModifiedForACompanyWhoseRecordNamesNoSystem) {
    auto& page = OpenPage();
    StoreData("GetThirdpartyAppInfo", MakeDataSet({"KPXTLX", "XTLJ", "DLZH", "DLMM", "KL", "SKPMM"},
                                                  {{nullptr, "", "b", "", "k", ""}}));
    SwitchCompany(1);
    EXPECT_EQ(page.edtThridAppName->GetText(), "");
    EXPECT_EQ(page.edtUsername->GetText(), "b");
    EXPECT_FALSE(page.IsModified());
}

TEST_F(SystemPage, TakesThePathFromTheFileDialog) {
    auto& page = OpenPage();
    const ScopedValue choice{ChooseFile, [](const TOpenDialog& dialog) {
                                 EXPECT_EQ(dialog.Filter, "应用程序(*.exe)|*.exe");
                                 EXPECT_EQ(dialog.InitialDir, "C:\\kp.exe");
                                 return "D:\\开票.exe";
                             }};
    Click(*page.btnSelect);
    EXPECT_EQ(page.edtPath->GetText(), "D:\\开票.exe");
    EXPECT_TRUE(page.IsModified());
}

TEST_F(SystemPage, StaysWhenSavingFailsAndGoesBackOnNo) {
    auto& page = OpenPage();
    Retype(*page.edtPassword, "new");
    host.Fail("SaveKPXTXX");
    ClickTab(view->lbQyxx);
    EXPECT_CALLS(kLeaveQuestion, "SaveKPXTXX(A, 05, C:\\kp.exe, admin, new, kl, skp)",
                 "ShowError(保存开票系统信息错误。)", "Log.Error(QNVJCXX.TfrmKPJSetting.save : 业务错误)");
    EXPECT_TRUE(page.Showing());

    host.Answer("ShowQuestion", kAnswerNo);
    ClickTab(view->lbQyxx);
    EXPECT_CALLS(kLeaveQuestion, "GetThirdpartyAppInfo(A)");
    EXPECT_EQ(page.edtPassword->GetText(), "pw");
    EXPECT_TRUE(IsHighlighted(view->lbQyxx));
}

TEST_F(SystemPage, SavesForTheOldCompanyBeforeItLoadsTheNew) {
    Retype(*OpenPage().edtPassword, "new");
    SwitchCompany(1);
    EXPECT_CALLS(kLeaveQuestion, "SaveKPXTXX(A, 05, C:\\kp.exe, admin, new, kl, skp)",
                 "SetTaxClassEnableState(True)", "GetThirdpartyAppInfo(A)", kSavedNotice,
                 "GetThirdpartyAppInfo(B)");
}

TEST_F(SystemPage, KeepsItsContentsAfterAFailedLoadOnlyForTheSameCompany) {
    auto& page = OpenPage();
    host.Fail("GetThirdpartyAppInfo", fkPlain);
    page.Load();
    EXPECT_CALLS("GetThirdpartyAppInfo(A)", "ShowInfo(查询数据错误。)");
    EXPECT_EQ(page.edtPassword->GetText(), "pw");

    page.Load();
    host.Fail("GetThirdpartyAppInfo");
    SwitchCompany(1);
    EXPECT_EQ(host.TakeCalls().back(), "ShowException(业务错误)");
    EXPECT_EQ(page.edtPassword->GetText(), "");
    EXPECT_FALSE(page.IsModified());
}

TEST_F(SystemPage, SavesNothingOverARecordThatItCouldNotRead) {
    auto& page = OpenPage();
    host.Fail("GetThirdpartyAppInfo");
    SwitchCompany(1);
    host.TakeCalls();
    Retype(*page.edtUsername, "b");
    Retype(*page.edtCerPassword, "c");
    Click(*page.btnSave);
    EXPECT_CALLS("ShowError(保存开票系统信息错误。)",
                 "Log.Error(QNVJCXX.TfrmKPJSetting.save : 当前企业的设置未能读取，未保存。)");

    // A click on its tab reads it again, once the user has let go of what they typed.
    host.Answer("ShowQuestion", kAnswerNo);
    ClickTab(view->lbSoftSet);
    EXPECT_CALLS(kLeaveQuestion, "GetThirdpartyAppInfo(B)", "GetTaxClassEnableState()");
    EXPECT_EQ(page.edtPassword->GetText(), "pw");
    Click(*page.btnSave);
    EXPECT_THAT(host.TakeCalls(), testing::Contains("SaveKPXTXX(B, 05, C:\\kp.exe, admin, pw, kl, skp)"));
}

}  // namespace
}  // namespace kv
