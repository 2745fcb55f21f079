#include "views/settings/f_Kelvora_QNV_JCXX_FPCYXXSetting.h"

#include "tests/views/settings/SettingsTest.h"

namespace kv {
namespace {

class InvoicePage : public SettingsTest {
protected:
    TfrmFPCYXXSetting& OpenPage() {
        ClickTab(view->lbCYXX);
        host.TakeCalls();
        return Current<TfrmFPCYXXSetting>();
    }
};

TEST_F(InvoicePage, SavesOnlyAfterAChangeAndThenEveryLimit) {
    auto& page = OpenPage();
    EXPECT_EQ(page.XPTEdt_NSRMC->GetText(), "甲公司");
    EXPECT_EQ(page.VST_BillTypeInfo->CellText(NodeAt(page.VST_BillTypeInfo, 0), 0), "增值税专用发票");
    Click(*page.btnSave);
    EXPECT_CALLS();

    Retype(*page.XPTEdt_FHR, " 王五 ");
    Click(*page.btnSave);
    EXPECT_CALLS("SaveKPCYXX(A, 甲公司, 北京 010, 张三, 李四, 王五, 工行 622)", "GetBasicInfo()",
                 "UpdateBillTypeInfo(Y, 1000, 0)", "UpdateBillTypeInfo(Y, 0, 2)", kSavedNotice);
}

TEST_F(InvoicePage, FiltersAndRoundsALimit) {
    TVirtualStringTree* list = OpenPage().VST_BillTypeInfo;
    const std::pair<const char*, const char*> cases[] = {{"12.346", "12.35"},
                                                         {"", "0.00"},
                                                         {"-5x", "5.00"},
                                                         {".5", "5.00"},
                                                         {"1.2.3", "1.23"},
                                                         {"00.5", "0.50"},
                                                         {"1234567890123", "123456789012.00"}};
    for (const auto& [typed, shown] : cases) {
        TypeInCell(list, 1, 1, typed);
        PressKey(VK_RETURN);
        EXPECT_EQ(list->CellText(NodeAt(list, 1), 1), shown) << typed;
    }
}

TEST_F(InvoicePage, CountsACellThatIsStillBeingEdited) {
    TypeInCell(OpenPage().VST_BillTypeInfo, 1, 1, "99.9");
    ClickTab(view->lbQyxx);
    EXPECT_THAT(host.TakeCalls(), testing::IsSupersetOf({kLeaveQuestion, "UpdateBillTypeInfo(Y, 99.9, 2)"}));
    EXPECT_TRUE(IsHighlighted(view->lbQyxx));
}

TEST_F(InvoicePage, MakesTheLoggedInUserTheDrawerAndNeedsOne) {
    host.MustLogin = host.Logined = true;
    auto& page = OpenPage();
    EXPECT_FALSE(page.XPTEdt_KPR->GetEnabled());
    Click(*page.btnSave);
    EXPECT_CALLS("ShowWarning(“开票人”不能为空。)");

    host.UserShowName = "赵六";
    page.Load();
    Click(*page.btnSave);
    EXPECT_THAT(host.TakeCalls(),
                testing::Contains("SaveKPCYXX(A, 甲公司, 北京 010, 赵六, 李四, , 工行 622)"));
}

TEST_F(InvoicePage, StaysModifiedWhenSavingFailsAndGoesBackOnNo) {
    auto& page = OpenPage();
    TypeInCell(page.VST_BillTypeInfo, 0, 1, "5");
    host.Fail("UpdateBillTypeInfo");
    Click(*page.btnSave);
    EXPECT_CALLS(testing::StartsWith("SaveKPCYXX"), "GetBasicInfo()", "UpdateBillTypeInfo(Y, 5, 0)",
                 "ShowError(保存开票常用信息错误。)", "Log.Error(QNVJCXX.TfrmFPCYXXSetting.save : 业务错误)");
    host.Answer("ShowQuestion", kAnswerNo);
    ClickTab(view->lbQyxx);
    EXPECT_CALLS(kLeaveQuestion, "GetBasicInfo()", "GetBillTypeInfo()");
    EXPECT_EQ(page.VST_BillTypeInfo->CellText(NodeAt(page.VST_BillTypeInfo, 0), 1), "1000.00");
}

TEST_F(InvoicePage, NeverSavesItsLimitsAsThoseOfTheNextCompany) {
    auto& page = OpenPage();
    Retype(*page.XPTEdt_FHR, "王五");
    SwitchCompany(1);
    EXPECT_CALLS(kLeaveQuestion, "SaveKPCYXX(A, 甲公司, 北京 010, 张三, 李四, 王五, 工行 622)", kSavedNotice,
                 "GetBasicInfo()", "GetBillTypeInfo()");
    TypeInCell(page.VST_BillTypeInfo, 0, 1, "5");
    SwitchCompany(0);
    EXPECT_CALLS(kLeaveQuestion, testing::StartsWith("SaveKPCYXX(B, 乙公司"),
                 testing::StartsWith("ShowWarning(当前企业已切换"), "GetBasicInfo()", "GetBillTypeInfo()");
    EXPECT_FALSE(page.IsModified());
}

TEST_F(InvoicePage, IsNotModifiedForACompanyWithoutDetailsUntilOneIsTyped) {
    auto& page = OpenPage();
    StoreData("GetBasicInfo", MakeDataSet({"SQRDZ", "KPRMC", "SQRMC", "FHR", "KHHJZH"}));
    SwitchCompany(1);
    EXPECT_EQ(page.XPTEdt_DZDH->GetText() + page.XPTEdt_KPR->GetText(), "");
    EXPECT_FALSE(page.IsModified());
    Retype(*page.XPTEdt_KHHJZH, "建行");
    EXPECT_TRUE(page.IsModified());
}

TEST_F(InvoicePage, ShowsNothingOfTheLastCompanyWhenTheNextFailsToLoadAndSavesNothingOverIt) {
    auto& page = OpenPage();
    host.Fail("GetBasicInfo");
    page.Load();
    EXPECT_CALLS("GetBasicInfo()", "ShowException(业务错误)");
    EXPECT_EQ(page.XPTEdt_KPR->GetText(), "张三");

    host.Fail("GetBasicInfo", fkPlain);
    SwitchCompany(1);
    EXPECT_CALLS("GetBasicInfo()", "ShowInfo(意外错误)");
    EXPECT_EQ(page.XPTEdt_NSRSBH->GetText(), "B");
    EXPECT_EQ(page.XPTEdt_KPR->GetText(), "");
    EXPECT_EQ(page.VST_BillTypeInfo->TotalCount(), 0);
    EXPECT_FALSE(page.IsModified());

    Retype(*page.XPTEdt_KPR, "赵六");
    Click(*page.btnSave);
    EXPECT_CALLS("ShowError(保存开票常用信息错误。)",
                 "Log.Error(QNVJCXX.TfrmFPCYXXSetting.save : 当前企业的设置未能读取，未保存。)");
}

}  // namespace
}  // namespace kv
