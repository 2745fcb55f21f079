/*
 * Drives the goods list view through its controls and judges it by what it shows and by the calls
 * that reach a scripted host. A test sets answers or failures on the host, opens the view, acts on
 * it and compares the recorded calls in order, arguments included. A check also takes the recorded
 * calls away, so an empty check proves that nothing was called since the previous one. Answers
 * must be in place before the action that fetches them, because the view keeps its rows until it
 * loads again. Callbacks for modal dialogs are likewise set up before the click that opens the
 * dialog.
 */
#include "views/goods/f_Kelvora_QN_UIJCXX_GoodsInfoManage.h"

#include "tests/support/CatalogueTest.h"
#include "views/goods/f_Kelvora_QN_UIJCXX_EditGoodsInfo.h"
#include "views/goods/f_Kelvora_QN_UIJCXX_SelectGoodsTaxClass.h"
#include "views/goods/f_Kelvora_QN_UIJCXX_SetGoodsInfoQueryCase.h"

// What this view shares with the customer list (the template copy, the export's file dialog and its limit)
// is tested with that one.

namespace kv {
namespace {

using testing::Contains;
using testing::ElementsAre;

// A plain load and a search without text are the same call, so this constant stands for both.
constexpr char kAllGoods[] = "GetGoodsInfoByCodeOrName()";
constexpr char kIssueInfo[] = "GetIssueBasicInfo()";
constexpr char kAppType[] = "GetAppType()";

// The five default rows are shared by most tests, which name them by position from 0, while the
// host sees the ids 11 to 15: ticking row 2 and deleting sends 13. The rows carry edge cases on
// purpose, such as leading zeros, a 19-digit code, a name that looks like a formula, a name that
// matches another after trimming, and null fields. A changed value here moves expectations in many
// tests.
class Goods : public CatalogueTest<TFrm_GoodsInfoManage> {
protected:
    Goods() {
        // 夾 and 奱 differ only in the case that a byte-wise fold would ignore.
        List(MakeDataSet(
            {"SPID", "SPBM", "SPMC", "SLV", "GGXH", "JLDW", "DJ", "HSJBZ", "SSFLBM", "SSFLMC", "XSYHZC",
             "YHZCDM", "BZ", "BWSPFLBM"},
            {{11, "0012", "不锈钢保温杯", 0.13, "500ml", "个", 100, 0, "1080310010000000000", "金属制日用品",
              "Y", "", "常备", ""},
             {12, "1080310010000000001", "=SUM(A1)", 0.06, "", "件", 10, 0, "", "", "y", "", "", "B01"},
             {13, "003", " 不锈钢保温杯 ", 0.03, "", "", 5.5, 1, "", "", "N", "免税", "", ""},
             {14, "004", "夾子", 0, "", "", 200, "True", nullptr, "", nullptr, "", "", ""},
             {15, "005", "奱子", 0.09, "", "", 0.5, 0, "", "", "N", "", "", "B02"}}));
    }

    // Replaces the answer for later loads only; rows already in the view stay until it fetches
    // again.
    void List(const Ref<IDataSet>& rows) { host.Answer("GetGoodsInfoByCodeOrName", rows); }

    // Opens the view with count generated rows, all ticked. Values are made on demand, one field
    // at a time, instead of being stored for every row.
    void OpenNumbered(int count) {
        List(MakeRef<TMemoryDataSet>(TStringDynArray{"SPBM", "SPMC", "HSJBZ", "DJ"}, count,
                                     [this](int record, int field) -> const TFieldValue& {
                                         // Flag and price are the same for every record, so they
                                         // are built once and returned by reference.
                                         static const TFieldValue kTaxIncluded = 1, kPrice = "1.50";
                                         if (field == 2) return kTaxIncluded;
                                         if (field == 3) return kPrice;
                                         // The callback returns a reference, so the text is kept
                                         // in a member that outlives the call. Record 7 gives the
                                         // code 000007 in field 0 and a numbered name in field 1.
                                         return value_ = field == 0 ? Format("%.6d", record)
                                                                    : Format("第%d号商品", record);
                                     }));
        OpenQuietly();
        Click(*view->chkSelectAll);
    }

private:
    // Holds the last generated code or name; the next one overwrites it, so a returned reference
    // is good only until then.
    TFieldValue value_;
};

TEST_F(Goods, ShowTheirPricesWithTaxAndTheirPolicy) {
    Open();
    EXPECT_CALLS("GetDiscountKinds()", kAllGoods);
    EXPECT_THAT(Column(3), ElementsAre("0.13", "0.06", "0.03", "0", "0.09"));
    // A price without tax is raised by the rate: 100 at 0.13 gives 113, 10 at 0.06 gives 10.6, and
    // 0.5 at 0.09 gives 0.545. The 5.5 is flagged as including tax and stays. The 200 has rate 0,
    // so it would be the same under either flag.
    EXPECT_THAT(Column(7), ElementsAre("113", "10.6", "5.5", "200", "0.545"));
    // Lower-case y counts as yes, and null counts as no.
    EXPECT_THAT(Column(10), ElementsAre("是", "是", "否", "否", "否"));
}

TEST_F(Goods, SortByTheirValuesNotByTheirTexts) {
    Open();
    // The map runs through the columns in ascending order, and every sort starts from the rows as
    // the previous one left them. That matters for column 10: 005 stands before 003, both N,
    // because the sort by column 7 put them so. The null of 004 comes first although it is
    // displayed like N. As texts, 100 would come before 5.5 in column 6.
    for (const auto& [column, codes] :
         std::map<int, TStringDynArray>{{3, {"004", "003", "1080310010000000001", "005", "0012"}},
                                        {6, {"005", "003", "1080310010000000001", "0012", "004"}},
                                        {7, {"005", "003", "1080310010000000001", "0012", "004"}},
                                        {10, {"004", "005", "003", "1080310010000000001", "0012"}}}) {
        ClickCaption(*view->vstGoodsInfo, column);
        EXPECT_EQ(Column(1), codes) << column;
    }
}

TEST_F(Goods, LoadOnEveryShowAndForEachCompany) {
    host.Nsrsbh = "2";
    Open();
    // Two loads, one for the changed company and one for the show itself.
    EXPECT_CALLS("GetDiscountKinds()", kAllGoods, kAllGoods);

    // The company is unchanged since the last load, so a refresh does nothing.
    view->RefreshCompany();
    EXPECT_CALLS();
    host.Nsrsbh = "3";
    view->RefreshCompany();
    EXPECT_CALLS(kAllGoods);

    view->Hide();
    Open();
    EXPECT_CALLS("GetDiscountKinds()", kAllGoods);
}

// Rows of one company must never remain under another. When the load after a change fails, the
// rows and the select-all tick are already gone, so a delete finds nothing to act on.
TEST_F(Goods, OfTheLastCompanyAreGoneWhileTheNextFailsToLoad) {
    OpenQuietly();
    Click(*view->chkSelectAll);
    host.Nsrsbh = "2";
    host.Fail("GetGoodsInfoByCodeOrName");
    view->RefreshCompany();
    EXPECT_CALLS(kAllGoods, "ShowException(业务错误)");
    EXPECT_TRUE(Column(1).empty());
    EXPECT_FALSE(view->chkSelectAll->GetChecked());
    Click(*view->btnDelete);
    EXPECT_CALLS("ShowInfo(请选择要删除的商品信息。)");

    // Until a load works, the list is loaded again for the same company.
    view->RefreshCompany();
    EXPECT_CALLS(kAllGoods);
    EXPECT_EQ(Column(1).size(), 5u);
    view->RefreshCompany();
    EXPECT_CALLS();
}

// Neither a failed call for the kinds nor a missing kinds object may keep the goods from loading;
// both are reported first.
TEST_F(Goods, StillLoadWithoutKindsOfPolicy) {
    view->PreferentialdutyKinds = nullptr;
    host.Fail("GetDiscountKinds");
    Open();
    EXPECT_CALLS("GetDiscountKinds()", "ShowException(业务错误)", "ShowInfo(IPreferentialdutyKinds未注入.)",
                 kAllGoods);
    EXPECT_EQ(Column(1).size(), 5u);
}

TEST_F(Goods, AreSearchedByTheBoxWithoutItsHint) {
    OpenQuietly();
    // The untouched box displays its hint, which must not be sent as search text.
    Click(*view->btnSearch);
    EXPECT_CALLS(kAllGoods);

    Retype(*view->edtSPXX, " 杯 ");
    PressKey(VK_RETURN);
    EXPECT_CALLS("GetGoodsInfoByCodeOrName(杯)");

    // The one-row answer is not reached by the failing search. The five old rows stay, unlike
    // after a change of company, since they still belong to the current one.
    List(MakeDataSet({"SPBM"}, {{"9"}}));
    host.Fail("GetGoodsInfoByCodeOrName");
    Click(*view->btnSearch);
    EXPECT_CALLS("GetGoodsInfoByCodeOrName(杯)", "ShowException(业务错误)");
    EXPECT_EQ(Column(1).size(), 5u);
}

TEST_F(Goods, AreQueriedByConditionsUntilTheNextSearch) {
    constexpr char kQuery[] = "GetGoodsInfoByConditions({GGXH=500ml, SLV=-1, FMQK=-1})";
    host.Answer("GetGoodsInfoByConditions",
                Ref<IDataSet>{MakeDataSet({"SPID", "SPMC", "SLV", "DJ", "HSJBZ"}, {{21, "杯"}})});
    OpenQuietly();
    TRect placed;
    {
        const WhenModal conditions{[&placed](TForm& form) {
            auto& popup = dynamic_cast<TFrm_SetGoodsInfoQueryCase&>(form);
            placed = popup.BoundsRect();
            popup.edtGGXH->SetFocus();
            TypeText("500ml");
            Click(*popup.btnSearch);
        }};
        Click(*view->btnQuery);
    }
    EXPECT_CALLS(kQuery);
    const TPoint underButton =
        view->btnQuery->ClientToScreen(TPoint{view->btnQuery->GetWidth(), view->btnQuery->GetHeight()});
    // The popup hangs from the button with its top right corner at the button's bottom right
    // corner.
    EXPECT_EQ((TPoint{placed.Right, placed.Top}), underButton);
    EXPECT_THAT(Column(2), ElementsAre("杯"));

    // Every reload repeats the conditions, also after a click outside the popup.
    {
        // Closing the popup this way runs no query and leaves the earlier conditions in force.
        const WhenModal outside{[this](TForm&) { Click(*view->List); }};
        Click(*view->btnQuery);
    }
    host.Nsrsbh = "2";
    view->RefreshCompany();
    Tick({0});
    Click(*view->btnDelete);
    // The conditions are repeated twice, once for the new company and once after the deletion.
    EXPECT_CALLS(kQuery, "ShowConfirm(确定要删除选中的商品信息吗？)", "Progress.Show()",
                 "Progress.SetText(正在执行删除操作...)", "DeleteGoodsInfo([21])", kQuery,
                 "Progress.Close()");

    // An ordinary search ends the query mode. Of the two loads expected below, one is this search
    // and the other belongs to company 3; the refresh in between adds none.
    Click(*view->btnSearch);
    view->RefreshCompany();
    host.Nsrsbh = "3";
    view->RefreshCompany();
    EXPECT_CALLS(kAllGoods, kAllGoods);

    // A refused query reaches the application, and changes no mode. The popup has started afresh for the
    // new company.
    host.Fail("GetGoodsInfoByConditions");
    {
        const WhenModal again{
            [](TForm& form) { Click(*dynamic_cast<TFrm_SetGoodsInfoQueryCase&>(form).btnSearch); }};
        Click(*view->btnQuery);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(kBusinessFailure));
    host.Nsrsbh = "4";
    view->RefreshCompany();
    EXPECT_CALLS("GetGoodsInfoByConditions({SLV=-1, FMQK=-1})", kAllGoods);
}

String Joined(const TStrings& list) {
    String text;
    // The comma is left out while the text is still empty, so empty items at the start leave no
    // trace.
    for (const String& item : list.ToArray()) text += (text.empty() ? "" : ",") + item;
    return text;
}

/// What the edit dialog was given, as "mode; application type; preferences; exemption types; record".
String Handed(TFrm_EditGoodsInfo& dialog) {
    IQN_JCXX_SPXX& goods = *dialog.Goods;
    // Four values about the dialog come first, separated by semicolons, then fourteen fields of
    // the record, separated by bars. The mode is 0 for adding and 1 for changing.
    return Format("%d; %s; %s; %s; %s|%s|%s|%s|%s|%s|%d|%s|%s|%s|%s|%s|%s|%s", dialog.EditMode,
                  dialog.AppType, Joined(*dialog.PreferenceNames), Joined(*dialog.ExemptionKinds),
                  goods.GetSPBM(), goods.GetSPMC(), goods.GetGGXH(), goods.GetJLDW(),
                  FloatToStr(goods.GetDJ()), FloatToStr(goods.GetSLV()), goods.GetHSJBZ(), goods.GetBZ(),
                  goods.GetSSFLBM(), goods.GetSSFLMC(), goods.GetXSYHZC(), goods.GetYHZCDM(),
                  goods.GetYHSLVBZ(), goods.GetBWSPFLBM());
}

TEST_F(Goods, AreAddedAndChangedInTheEditDialog) {
    host.Answer("GetDiscountKinds", Ref<IDataSet>{MakeDataSet({"YHZCMC"}, {{" 免税 "}, {"简易征收"}})});
    // The exemption type listed under both 01 and 05 must reach the dialog once, and the list is
    // the same for either application type.
    host.DutyKinds = {{"05", "1", "免税"}, {"01", "2", "不征税"}, {"05", "2", "不征税"}};
    host.Answer("GenerateGoodsCode", "0099");
    OpenQuietly();
    String handed;
    {
        const WhenModal cancelled{[&handed](TForm& form) {
            handed = Handed(dynamic_cast<TFrm_EditGoodsInfo&>(form));
            PressKey(VK_ESCAPE);
        }};
        Click(*view->btnNewlyAdd);
    }
    EXPECT_CALLS(kIssueInfo, kAppType, "GenerateGoodsCode()");
    EXPECT_EQ(handed, "0; 01; 免税,简易征收; 免税=1,不征税=2; ||||0|0|0|||||||");
    EXPECT_TRUE(view->CoverRequested());

    host.AppType = "05";
    // With several rows ticked, the topmost is modified, not the one ticked first: row 1 here.
    Tick({3, 1});
    {
        const WhenModal saved{[&handed](TForm& form) {
            auto& dialog = dynamic_cast<TFrm_EditGoodsInfo&>(form);
            handed = Handed(dialog);
            Click(*dialog.btnSave);
        }};
        Click(*view->btnModify);
    }
    EXPECT_EQ(handed,
              "1; 05; 免税,简易征收; 免税=1,不征税=2; "
              "1080310010000000001|=SUM(A1)||件|10|0.06|0||||y|||B01");
    // The calls are searched instead of compared in full; what matters is that the goods are saved
    // and that the reload comes last.
    TStringDynArray calls = host.TakeCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), kAllGoods);
    // The second equals sign belongs to the name, which is =SUM(A1).
    EXPECT_THAT(calls, Contains(testing::StartsWith("SaveSPXXToDB({Nsrsbh=91110000000000001A, "
                                                    "SPBM=1080310010000000001, SPMC==SUM(A1)")));

    // A double click modifies the row that it ticks.
    {
        const WhenModal cancelled{[&handed](TForm& form) {
            handed = Handed(dynamic_cast<TFrm_EditGoodsInfo&>(form));
            PressKey(VK_ESCAPE);
        }};
        DoubleClick(*view->List, CellCenter(*view->List, 3, 2));
    }
    EXPECT_THAT(handed, testing::EndsWith("004|夾子|||200|0|0|||||||"));
    // A cancelled dialog causes no reload.
    EXPECT_THAT(host.TakeCalls(), testing::Not(Contains(kAllGoods)));
}

TEST_F(Goods, TabFollowsTheToolBarIntoTheList) {
    OpenQuietly();
    view->btnNewlyAdd->SetFocus();
    TStringDynArray order{view->GetActiveControl()->GetName()};
    for (int step = 0; step < 12; ++step) {
        PressKey(VK_TAB);
        order.push_back(view->GetActiveControl()->GetName());
    }
    EXPECT_THAT(
        order, ElementsAre("btnNewlyAdd", "btnModify", "btnDelete", "btnAutoAssignCode", "btnBatchAssignCode",
                           "btnGetKPJGoodsInfo", "btnImport", "pnlDownLoadTemplet", "edtSPXX", "btnSearch",
                           "btnQuery", "chkSelectAll", "vstGoodsInfo"));

    // In the list, the arrows choose a row and the space bar ticks or unticks it; a button takes Enter.
    PressKey(VK_DOWN);
    PressKey(VK_DOWN);
    EXPECT_THAT(TickedRowNumbers(*view->List), ElementsAre(1));
    PressKey(VK_DOWN, {ssCtrl});
    PressKey(VK_SPACE);
    EXPECT_THAT(TickedRowNumbers(*view->List), ElementsAre(1, 2));
    view->btnDelete->SetFocus();
    host.Answer("ShowConfirm", kAnswerNo);
    PressKey(VK_RETURN);
    EXPECT_CALLS("ShowConfirm(确定要删除选中的商品信息吗？)");
}

TEST_F(Goods, NeedATickedRow) {
    OpenQuietly();
    // This double click opens nothing and says nothing; the three messages below come from the
    // three buttons.
    DoubleClick(*view->List);
    for (TControl* button : {view->btnModify, view->btnDelete}) Click(*button);
    view->btnExport->Click();
    EXPECT_CALLS("ShowInfo(请选择一条商品)", "ShowInfo(请选择要删除的商品信息。)",
                 "ShowInfo(请选择需要导出的商品信息。)");
}

TEST_F(Goods, AreDeletedByTheirIdsOnceConfirmed) {
    constexpr char kQuestion[] = "ShowConfirm(确定要删除选中的商品信息吗？)";
    constexpr char kProgress[] = "Progress.SetText(正在执行删除操作...)";
    OpenQuietly();
    // Ticked out of order on purpose: the ids are sent in list order, as 11, 13, 14. Declining
    // keeps the ticks, so the second click needs no new ones.
    Tick({3, 0, 2});
    host.Answer("ShowConfirm", kAnswerNo);
    Click(*view->btnDelete);
    EXPECT_CALLS(kQuestion);

    host.Answer("ShowConfirm", kAnswerYes);
    Click(*view->btnDelete);
    EXPECT_CALLS(kQuestion, "Progress.Show()", kProgress, "DeleteGoodsInfo([11, 13, 14])", kAllGoods,
                 "Progress.Close()");

    Tick({1});
    host.Fail("DeleteGoodsInfo");
    Click(*view->btnDelete);
    // On failure the progress window closes before the error appears, and the list is not
    // reloaded.
    EXPECT_CALLS(kQuestion, "Progress.Show()", kProgress, "DeleteGoodsInfo([12])", "Progress.Close()",
                 "ShowException(业务错误)");
}

TEST_F(Goods, AreFetchedFromTheInvoicingMachine) {
    constexpr char kProgress[] = "Progress.SetText(正在获取开票机商品信息...)";
    OpenQuietly();
    Click(*view->btnGetKPJGoodsInfo);
    EXPECT_CALLS("Progress.Show()", kProgress, "GetBillingMachineGoodsInfo()", "Progress.Close()",
                 "ShowInfo(开票机商品信息获取成功。)", kAllGoods);

    // A failed fetch is reported as plain information, unlike a failed delete, and is not followed
    // by a reload.
    host.Fail("GetBillingMachineGoodsInfo");
    Click(*view->btnGetKPJGoodsInfo);
    EXPECT_CALLS("Progress.Show()", kProgress, "GetBillingMachineGoodsInfo()", "Progress.Close()",
                 "ShowInfo(业务错误)");
}

TEST_F(Goods, AreImportedWithTheirCounts) {
    OpenQuietly();
    chosenFile = "商品.xls";
    // The counts are output arguments. The recorded call shows them as 0, their values on entry,
    // and the message shows what the host filled in.
    host.Answer("ImportSPXX.successCount", 7);
    host.Answer("ImportSPXX.failCount", 1);
    Click(*view->btnImport);
    EXPECT_CALLS("Progress.Show()", "Progress.SetText(正在执行导入操作...)", "ImportSPXX(商品.xls, 0, 0)",
                 "ShowInfo(本次成功导入商品:7条, 失败:1条)", kAllGoods, "Progress.Close()");
}

TEST_F(Goods, TemplateIsTheGoodsOne) {
    OpenQuietly();
    Click(*view->lblDownLoadTemplet);
    EXPECT_CALLS("ShowInfo(商品信息导入模板文件不存在。)");

    host.AppRootPath = ScratchFile("app");
    ForceDirectories(ScratchFile("app\\Res"));
    WriteFileBytes(ScratchFile("app\\Res\\商品信息导入模板.xls"), "goods");
    // The name is chosen without an extension, and .xls is added on saving.
    chosenFile = ScratchFile("商品模板");
    Click(*view->lblDownLoadTemplet);
    EXPECT_CALLS("ShowInfo(模板文件保存成功。" + ScratchFile("商品模板.xls") + ")");
    EXPECT_EQ(ReadFileBytes(ScratchFile("商品模板.xls")), "goods");
}

TEST_F(Goods, HandTheirUncodedNamesOnceToIntelligentCoding) {
    OpenQuietly();
    Click(*view->btnAutoAssignCode);
    // For application type 01, a row is uncoded when SSFLBM is blank, which leaves out only the
    // first row. The padded name is sent trimmed.
    EXPECT_CALLS(kIssueInfo, kAppType, "SetUnassignedCodeHwmcList([=SUM(A1), 不锈钢保温杯, 夾子, 奱子])",
                 "ShowModal()");

    host.Answer("ShowModal", mrOk);
    host.AppType = "05";
    Click(*view->btnAutoAssignCode);
    // For type 05, BWSPFLBM decides instead. Rows 0 and 2 now both qualify and have the same name
    // once trimmed, so it is sent once. The list is reloaded only when the dialog returns mrOk.
    EXPECT_CALLS(kIssueInfo, kAppType, "SetUnassignedCodeHwmcList([不锈钢保温杯, 夾子])", "ShowModal()",
                 kAllGoods);

    host.AppType = std::nullopt;
    Click(*view->btnAutoAssignCode);
    // Without an application type, the coding stops before any name is collected.
    EXPECT_CALLS(kIssueInfo);
}

TEST_F(Goods, IntelligentCodingNeedsUncodedGoods) {
    const TStringDynArray fields{"SPMC", "SSFLBM", "BWSPFLBM", "HSJBZ", "DJ", "SLV"};
    List(MakeDataSet(fields, {{"甲", "1", ""}, {"乙", "2", "B"}}));
    OpenQuietly();
    Click(*view->btnAutoAssignCode);
    EXPECT_CALLS(kIssueInfo, kAppType, "ShowInfo(商品列表中未找到需要赋码的商品。)");

    List(MakeDataSet(fields));
    Click(*view->btnSearch);
    EXPECT_CALLS(kAllGoods);
    // An empty list ends the action before the host is asked for anything, and without a message.
    Click(*view->btnAutoAssignCode);
    EXPECT_CALLS();
}

TEST_F(Goods, AreCodedInABatchWithThePickedCode) {
    constexpr char kQuery[] = "GetGoodsTaxClassInfo(, , N, Y)";
    constexpr char kProgress[] = "Progress.SetText(正在进行批量赋码...)";
    const Ref<IDataSet> classes =
        MakeDataSet({"SPBM", "SPMC", "ZZSSL", "YHSM"},
                    {{"1090112010000000000", "绿茶饮料", 0.13, "免税"}, {"3070201020000000000", "医疗服务"}});
    host.Answer("GetGoodsTaxClassInfo", classes);
    OpenQuietly();
    Click(*view->btnBatchAssignCode);
    EXPECT_CALLS("ShowInfo(请选择至少一条需要赋码的商品。)");

    Tick({2, 0});
    {
        const WhenModal cancelled{[](TForm&) { PressKey(VK_ESCAPE); }};
        Click(*view->btnBatchAssignCode);
        EXPECT_CALLS(kQuery);
    }
    String title;
    // Returns a callback that picks the first class. It writes to title by reference, so title has
    // to outlive it.
    const auto pickFirst = [&title] {
        return WhenModal{[&title](TForm& form) {
            auto& picker = dynamic_cast<TFrm_SelectGoodsTaxClass&>(form);
            title = picker.lblTitle->GetCaption();
            ClickCell(*picker.vstGoodsTaxClassInfo, 0, 1);
            Click(*picker.btnConfirm);
        }};
    };
    const auto batch = [&](const char* appType) {
        return std::vector<String>{
            kIssueInfo,
            kAppType,
            "Progress.Show()",
            kProgress,
            Format("BatchAssignCode([11, 13], 1090112010000000000, 绿茶饮料, 免税, %s)", appType),
            kAllGoods,
            "Progress.Close()"};
    };
    struct Case {
        std::optional<String> AppType;
        TStringDynArray Calls;
    };
    // Here a missing application type is reported but does not stop the batch, which goes on with
    // an empty type. Only the second call differs from the normal list.
    TStringDynArray unknown = batch("");
    unknown[1] = "ShowError(基础信息接口获取失败！)";
    for (const Case& test : {Case{"01", batch("01")}, Case{"05", batch("05")}, Case{std::nullopt, unknown}}) {
        host.AppType = test.AppType;
        const WhenModal picked = pickFirst();
        Click(*view->btnBatchAssignCode);
        TStringDynArray expected{kQuery};
        expected.insert(expected.end(), test.Calls.begin(), test.Calls.end());
        EXPECT_EQ(host.TakeCalls(), expected) << test.AppType.value_or("none");
        // The reload after a batch drops the ticks, so they are set again for the next case; the
        // last round sets them for the failure below.
        Tick({2, 0});
    }
    EXPECT_EQ(title, "批量赋码");
    EXPECT_TRUE(view->CoverRequested());

    host.AppType = "01";
    host.Fail("BatchAssignCode");
    const WhenModal picked = pickFirst();
    Click(*view->btnBatchAssignCode);
    EXPECT_CALLS(kQuery, kIssueInfo, kAppType, "Progress.Show()", kProgress,
                 "BatchAssignCode([11, 13], 1090112010000000000, 绿茶饮料, 免税, 01)", "Progress.Close()",
                 "ShowException(业务错误)");
}

// verify.py reads the files of these two.

TEST_F(Goods, AreExportedAsTheyAreStored) {
    OpenQuietly();
    // The ticked rows include codes with leading zeros, a code longer than the 15 digits a
    // spreadsheet number keeps, a name that looks like a formula and a padded name. All of these
    // would change if they were not written as text.
    Tick({0, 1, 2, 3});
    chosenFile = ScratchFile("goods.xls");
    view->btnExport->Click();
    EXPECT_CALLS("Progress.Show()", "Progress.SetText(正在执行导出作...)",
                 "ShowInfo(商品信息导出成功,本次共导出4条商品记录。)", "Progress.Close()");
}

TEST_F(Goods, AreExportedByTheThousand) {
    OpenNumbered(3000);
    chosenFile = ScratchFile("many.xls");
    view->btnExport->Click();
    EXPECT_THAT(host.TakeCalls(), Contains("ShowInfo(商品信息导出成功,本次共导出3000条商品记录。)"));
}

}  // namespace
}  // namespace kv
