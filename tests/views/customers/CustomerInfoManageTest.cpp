/*
 * Exercises the customer list: loading, searching, sorting, deleting, fetching, importing and
 * exporting. The fixture answers QueryCustomer with three rows, and the tests compare the log of
 * calls with the exact order expected, including when the progress window opens and closes.
 * OpenQuietly leaves the opening query out of the log, while Open keeps it for the tests about
 * loading. File dialogs do not appear: chosenFile supplies their result, none meaning cancelled,
 * and fileDialog records how they were set up.
 */
#include "views/customers/f_Kelvora_QN_UIJCXX_CustomerInfoManage.h"

#include "tests/support/CatalogueTest.h"
#include "views/customers/f_Kelvora_QN_UIJCXX_EditCustomerInfo.h"

// What this view has in common with the goods view is tested here.

namespace kv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

class Customers : public CatalogueTest<TfrmCustomerInfoManage> {
protected:
    Customers() {
        // The second row has no address and a name that begins like a formula, and the remarks and
        // banks mix small and capital letters, so joining and sorting meet these cases in every
        // test that keeps this list.
        List(MakeDataSet(
            {"KHID", "KHMC", "KHSH", "LXDZ", "LXDH", "KHKH", "KHZH", "BZ"},
            {{"k1", "北京丙公司", "0091110001", "B路1号", "010-1", "c银行", "6222020200001234567", "b"},
             {"k2", "=1+1", "92", nullptr, "021-2", "A银行", "", "C"},
             {"k3", "丁商行", "93", "a街", "", "b银行", "007", "a"}}));
    }

    void List(const Ref<IDataSet>& rows) { host.Answer("QueryCustomer", rows); }

    /// Ticks all of so many rows.
    void OpenNumbered(int count) {
        // The rows are not stored: the data set asks the function for a value whenever it needs
        // one, which keeps 65536 records cheap.
        List(MakeRef<TMemoryDataSet>(
            TStringDynArray{"KHMC"}, count, [this](int record, int) -> auto& {
                // The function returns a reference, so the text must live outside it. Each call
                // overwrites name_, and a value is good only until the next one is asked for.
                return name_ = Format("第%d号客户有限公司", record);
            }));
        OpenQuietly();
        Click(*view->chkSelectAll);
    }

    void InstallTemplate() {
        // The view looks for the template under this root. Before it is set up, a click on the
        // link reports that the file does not exist.
        host.AppRootPath = ScratchFile("app");
        ForceDirectories(ScratchFile("app\\Res"));
        WriteFileBytes(ScratchFile("app\\Res\\客户信息导入模板.xls"), "template");
    }

private:
    TFieldValue name_;
};

TEST_F(Customers, LoadOnceForEachCompany) {
    Open();
    EXPECT_CALLS("QueryCustomer()");
    // Column 3 joins address and telephone, column 4 bank and account. A missing first part leaves
    // the second alone, as 021-2 shows.
    EXPECT_THAT(Column(3), ElementsAre("B路1号010-1", "021-2", "a街"));
    EXPECT_THAT(Column(4), ElementsAre("c银行6222020200001234567", "A银行", "b银行007"));

    // Neither showing the view again nor refreshing it for the same company repeats the query. It
    // takes a new company number.
    view->Hide();
    Open();
    view->RefreshCompany();
    EXPECT_CALLS();
    host.Nsrsbh = "2";
    view->RefreshCompany();
    EXPECT_CALLS("QueryCustomer()");
}

// The rows of the old company must not stay under the new one, whichever kind of failure stops the
// load.
TEST_F(Customers, OfTheLastCompanyAreGoneWhileTheNextFailsToLoad) {
    Open();
    host.Nsrsbh = "2";
    for (const TFailureKind kind : {fkBusiness, fkPlain}) {
        host.Fail("QueryCustomer", kind);
        // Guard stands in for the message loop, which would catch what escapes from an event.
        Application().Guard([this] { view->RefreshCompany(); });
        EXPECT_TRUE(Column(1).empty());
    }
    TakeErrors();
    host.TakeCalls();
    // The company number has not changed since the failures, yet the query is made again, because
    // a failed load does not count as loaded.
    view->RefreshCompany();
    EXPECT_CALLS("QueryCustomer()");
    EXPECT_EQ(Column(1).size(), 3u);
}

TEST_F(Customers, AreSearchedByEnterAndBothButtons) {
    OpenQuietly();
    Click(*view->chkSelectAll);
    Retype(*view->edtKHXX, " 丙 ");
    PressKey(VK_RETURN);
    Click(*view->btnSearch);
    Click(*view->btnQuery);
    EXPECT_CALLS("QueryCustomer(丙)", "QueryCustomer(丙)", "QueryCustomer(丙)");
    // The reload replaces the rows, so the box that ticked the old ones must not stay checked.
    EXPECT_FALSE(view->chkSelectAll->GetChecked());

    // A failed search keeps the rows, unlike a failed change of company, since they still belong
    // to the same company.
    host.Fail("QueryCustomer");
    Click(*view->btnQuery);
    EXPECT_CALLS("QueryCustomer(丙)", "ShowException(业务错误)");
    EXPECT_EQ(Column(1).size(), 3u);
}

TEST_F(Customers, SortByTheFirstFieldOfAJoinedColumn) {
    Open();
    // The addresses are B路1号, none and a街. The missing one comes first, and without regard to case
    // a街 comes before B路1号, hence 92, 93, 0091110001. Column 5 orders the remarks a, b, C in the
    // same way.
    for (const auto& [column, numbers] : std::map<int, TStringDynArray>{{3, {"92", "93", "0091110001"}},
                                                                        {4, {"92", "93", "0091110001"}},
                                                                        {5, {"93", "0091110001", "92"}}}) {
        ClickCaption(*view->vstCustomerInfo, column);
        EXPECT_EQ(Column(2), numbers) << column;
    }
}

TEST_F(Customers, NeedATickedRow) {
    OpenQuietly();
    Click(*view->chkSelectAll);
    EXPECT_THAT(TickedRowNumbers(*view->List), ElementsAre(0, 1, 2));
    // The second click takes all three ticks away again, so the buttons find nothing to work on.
    Click(*view->chkSelectAll);
    DoubleClick(*view->List);
    for (TControl* button : {view->btnModify, view->btnDelete, view->btnExportKH}) Click(*button);
    EXPECT_CALLS("ShowInfo(请选择一条客户信息)", "ShowInfo(请选择要删除的客户信息。)",
                 "ShowInfo(请选择需要导出的客户信息。)");
}

TEST_F(Customers, AreReloadedOnlyAfterASavedDialog) {
    OpenQuietly();
    const WhenModal cancelled{[](TForm&) { PressKey(VK_ESCAPE); }};
    Click(*view->btnNewlyAdd);
    EXPECT_CALLS();

    const WhenModal added{[](TForm& form) {
        // The text goes to the name box without a click, as the dialog opens with the focus there.
        TypeText("戊");
        Click(*dynamic_cast<TfrmEditCustomerInfo&>(form).btnSave);
    }};
    Click(*view->btnNewlyAdd);
    EXPECT_CALLS("GetCustomer(, 戊)", "AddCustomer(戊, , , , , , )", "ShowInfo(保存成功。)",
                 "QueryCustomer()");

    const WhenModal changed{[](TForm& form) { Click(*dynamic_cast<TfrmEditCustomerInfo&>(form).btnSave); }};
    // Row 2 is the customer k3. Nothing is changed in the dialog, so telephone and address come
    // back as the two separate values that were loaded.
    DoubleClick(*view->List, CellCenter(*view->List, 2, 1));
    EXPECT_CALLS("GetCustomer(93, 丁商行)", "UpdateCustomer(k3, 丁商行, 93, , a街, b银行, 007, a)",
                 "ShowInfo(保存成功。)", "QueryCustomer()");
}

TEST_F(Customers, AreDeletedInOneCallOnceConfirmed) {
    constexpr char kQuestion[] = "ShowConfirm(确定要删除选中的客户信息吗？)";
    constexpr char kProgress[] = "Progress.SetText(正在执行删除操作...)";
    OpenQuietly();
    // Ticked in the order 2, 0 but deleted as k1, k3: the identifiers are gathered in the order of
    // the list.
    Tick({2, 0});
    host.Answer("ShowConfirm", kAnswerNo);
    Click(*view->btnDelete);
    EXPECT_CALLS(kQuestion);

    host.Answer("ShowConfirm", kAnswerYes);
    // After a failure the list is not queried again and the progress window closes before the
    // message appears.
    host.Fail("DeleteCustomerInfo");
    Click(*view->btnDelete);
    EXPECT_CALLS(kQuestion, "Progress.Show()", kProgress, "DeleteCustomerInfo([k1, k3])", "Progress.Close()",
                 "ShowException(业务错误)");

    // The rows are still there after the failure, so ticking all of them now yields three
    // identifiers in one call.
    Click(*view->chkSelectAll);
    Click(*view->btnDelete);
    EXPECT_CALLS(kQuestion, "Progress.Show()", kProgress, "DeleteCustomerInfo([k1, k2, k3])",
                 "QueryCustomer()", "Progress.Close()");
    EXPECT_FALSE(view->chkSelectAll->GetChecked());
}

TEST_F(Customers, AreFetchedFromTheInvoicingMachine) {
    constexpr char kProgress[] = "Progress.SetText(正在获取开票机客户信息...)";
    OpenQuietly();
    Click(*view->btnSynKPJKH);
    EXPECT_CALLS("Progress.Show()", kProgress, "GetBillingMachineKHInfo()",
                 "ShowInfo(开票机客户信息获取成功。)", "QueryCustomer()", "Progress.Close()");

    // Even a plain failure is turned into a message here, with its text as the reason, and does
    // not reach the application.
    host.Fail("GetBillingMachineKHInfo", fkPlain);
    Click(*view->btnSynKPJKH);
    EXPECT_CALLS("Progress.Show()", kProgress, "GetBillingMachineKHInfo()", "Progress.Close()",
                 "ShowInfo(同步失败：意外错误)");

    // The missing object is noticed after the progress window has opened, so the window must be
    // closed on this path too.
    view->CustomerMgr = nullptr;
    Click(*view->btnSynKPJKH);
    EXPECT_CALLS("Progress.Show()", kProgress, "ShowError(对象未注入)", "Progress.Close()");
}

TEST_F(Customers, AreImportedFromAChosenFile) {
    constexpr char kProgress[] = "Progress.SetText(正在执行导入操作...)";
    OpenQuietly();
    // No file is chosen yet, which counts as a cancelled dialog and must lead to no import.
    Click(*view->btnImport);
    EXPECT_EQ(fileDialog, "open; ; Excel文件(xls或xlsx文件)|*.xls;*.xlsx; ; silent");
    EXPECT_CALLS();

    chosenFile = "a.xlsx";
    // The dotted names set what the call hands back through its parameters. The log shows 0, 0
    // because both counts are zero when the call is made.
    host.Answer("ImportKHXX.successCount", 5);
    host.Answer("ImportKHXX.failCount", 2);
    Click(*view->btnImport);
    EXPECT_CALLS("Progress.Show()", kProgress, "ImportKHXX(a.xlsx, 0, 0)",
                 "ShowInfo(本次成功导入客户:5条, 失败:2条)", "QueryCustomer()", "Progress.Close()");

    host.Fail("ImportKHXX");
    Click(*view->btnImport);
    EXPECT_CALLS("Progress.Show()", kProgress, "ImportKHXX(a.xlsx, 0, 0)", "ShowException(业务错误)",
                 "Progress.Close()");

    // A plain failure is left to the application, but the progress window must not stay behind.
    host.Fail("ImportKHXX", fkPlain);
    Click(*view->btnImport);
    EXPECT_THAT(TakeErrors(), ElementsAre(kPlainFailure));
    EXPECT_FALSE(host.ProgressIsOpen());
}

TEST_F(Customers, TemplateIsCopiedUnderAnExcelName) {
    OpenQuietly();
    Click(*view->lblDownLoadTemplet);
    EXPECT_CALLS("ShowInfo(客户信息导入模板文件不存在。)");

    InstallTemplate();
    Click(*view->lblDownLoadTemplet);
    EXPECT_EQ(fileDialog, "save; ; Excel文件(xls文件)|*.xls; ; silent");
    EXPECT_CALLS();

    // By keyboard, the link comes after 导入.
    view->btnImport->SetFocus();
    PressKey(VK_TAB);
    // A name without an extension gets .xls, another extension is replaced, and .XLS is kept as
    // typed. The focus stays on the link, so Enter works each time.
    for (const auto& [typed, saved] :
         std::map<String, String>{{"模板", "模板.xls"}, {"a.XLS", "a.XLS"}, {"b.txt", "b.xls"}}) {
        chosenFile = ScratchFile(typed);
        PressKey(VK_RETURN);
        EXPECT_CALLS("ShowInfo(模板文件保存成功。" + ScratchFile(saved) + ")");
        EXPECT_EQ(ReadFileBytes(ScratchFile(saved)), "template");
    }
}

TEST_F(Customers, TemplateReplacesAFileOnlyWithConsent) {
    constexpr char kQuestion[] = "ShowConfirm(文件名称已存在，是否覆盖？)";
    OpenQuietly();
    InstallTemplate();
    const String file = ScratchFile("mine.xls");
    WriteFileBytes(file, "mine");
    // The name lacks its extension, and the dialog does not ask about files itself. The view
    // therefore has to complete the name to mine.xls before it looks for an existing file.
    chosenFile = ScratchFile("mine");

    host.Answer("ShowConfirm", kAnswerNo);
    Click(*view->lblDownLoadTemplet);
    EXPECT_CALLS(kQuestion);

    host.Answer("ShowConfirm", kAnswerYes);
    {
        // A share mode of 0 keeps others from opening the file while the handle lives, so the copy
        // fails. The block ends before the file is read below, because reading would be shut out
        // as well.
        const KernelHandle inUse{
            CreateFileW(ToWide(file).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)};
        Click(*view->lblDownLoadTemplet);
        EXPECT_CALLS(kQuestion, StartsWith("ShowInfo(模板文件保存失败，原因："));
    }
    EXPECT_EQ(ReadFileBytes(file), "mine");

    Click(*view->lblDownLoadTemplet);
    EXPECT_EQ(ReadFileBytes(file), "template");
}

// verify.py reads the files of these two.

TEST_F(Customers, AreExportedInTheOrderOfTheList) {
    OpenQuietly();
    Tick({0, 1});
    // Sorting by bank puts A银行 of k2 before c银行 of k1, so the exported rows stand in the opposite
    // order to the one loaded.
    ClickCaption(*view->List, 4);
    Click(*view->btnExportKH);
    // No file is chosen on the first click, so the dialog is recorded and neither progress nor
    // message follows.
    EXPECT_EQ(fileDialog, "save; 导出结果; Excel文件(*.xls)|*.xls; .xls; asks");
    EXPECT_CALLS();

    chosenFile = ScratchFile("customers.xls");
    Click(*view->btnExportKH);
    EXPECT_CALLS("Progress.Show()", "Progress.SetText(正在执行导出作...)",
                 "ShowInfo(客户信息导出成功,本次共导出2条客户记录。)", "Progress.Close()");
}

TEST_F(Customers, AreExportedByTheThousand) {
    OpenNumbered(3000);
    chosenFile = ScratchFile("many.xls");
    Click(*view->btnExportKH);
    EXPECT_THAT(host.TakeCalls(), Contains("ShowInfo(客户信息导出成功,本次共导出3000条客户记录。)"));
}

TEST_F(Customers, TooManyForASheetLeaveTheFileAsItWas) {
    // One record more than the 65535 that the message allows.
    OpenNumbered(65536);
    chosenFile = ScratchFile("kept.xls");
    WriteFileBytes(*chosenFile, "mine");
    Click(*view->btnExportKH);
    EXPECT_CALLS("Progress.Show()", "Progress.SetText(正在执行导出作...)",
                 "ShowInfo(Excel文件最多只能容纳65535条记录，请分批导出。)", "Progress.Close()");
    // The choice of an existing file does not touch it yet. The number of records has to be tested
    // before the file is opened for writing.
    EXPECT_EQ(ReadFileBytes(*chosenFile), "mine");
}

}  // namespace
}  // namespace kv
