/*
 * Scripts user actions on the tabbed settings view as a table for the failure sweep: saving,
 * leaving a changed page, switching company, and entries that show only on the screen. OpenTab
 * does the common opening: it stores the settings, shows the view, clicks a tab and makes an
 * optional change to the page. Acts look up the current page again by type and do nothing if
 * another page, or none, is up. Actions that call the host are proved by those calls, the others
 * by a check of the page. The table outlives a single stage, so its callbacks share state through
 * shared pointers and find controls through the stage they are given.
 */
#include "resources/columns/SettingColumns.h"
#include "tests/support/MemoryDataSet.h"
#include "tests/support/Trees.h"
#include "tests/views/settings/SettingsTest.h"
#include "tests/views/sweep/Sweep.h"
#include "views/coding/f_Kelvora_QN_UIJCXX_GoodsTaxClassCoding.h"
#include "views/settings/f_Kelvora_QNV_JCXX_FPCYXXSetting.h"
#include "views/settings/f_Kelvora_QNV_JCXX_KPJSetting.h"
#include "views/settings/f_Kelvora_QNV_JCXX_QDVIewFullScreen.h"
#include "views/settings/f_Kelvora_QNV_JCXX_QYXXSetting.h"
#include "views/settings/f_Kelvora_QNV_JCXX_QdSetting.h"

namespace kv {
namespace {

using Main = TfrmJcxxMain;

/// Two companies, A and B, with believable settings, a stored print setting and a table of codes.
void StoreSettings(ScriptedHost& host) {
    FillSettings(host);
    // ShowsStoredOffsets expects these two offsets on the page: OffSetY as 5 in the up-down field
    // and OffSetX as -2 in the left-right field.
    host.PrintInfoSet = {
        {"PrintSalesListAfterIssued", "True"}, {"PrinterIndex", "0"}, {"OffSetY", "5"}, {"OffSetX", "-2"}};
    // The single code 1010 is also what the query action types.
    host.Answer("GetGoodsTaxClassInfo", Ref<IDataSet>{MakeDataSet({"SPBM", "SPMC", "ZZSSL", "HZX", "KYZT"},
                                                                  {{"1010", "谷物", "0.03", "是", "是"}})});
    host.Answer("UpdateGoodsTaxClassCodingInfo", true);
    host.Answer("GetUnassignedCodeHwmcList", TStringDynArray{"大米"});
}

/// Opens the view on the tab, and lets `change` change the page as a user would.
template <class Page>
std::function<void(TStage&)> OpenTab(
    TXPTillerLabel* Main::*tab, std::function<void(Page&)> change = [](Page&) {}) {
    // Captured by value, because the returned function is kept in the table and runs long after
    // this call has ended. The settings are stored before the view is shown, since the view reads
    // them from the host.
    return [tab, change](TStage& stage) {
        StoreSettings(stage.host);
        Main& view = stage.Show<Main>();
        Click(*(view.*tab));
        Pump();
        // A page that failed to come up has nothing to change.
        if (auto* page = dynamic_cast<Page*>(view.CurrentPage())) {
            // The sweep compares the texts inside this page before and after a failed try, to see
            // that nothing typed is lost. Actions that move to another company set it back to
            // null, because there the texts are meant to change.
            stage.typing = page;
            change(*page);
        }
    };
}

/// Clicks the current page's save button.
template <class Page>
void Save(TStage& stage) {
    // The cast gives null both when no page is up and when it is another one. Then nothing is
    // clicked, and the sweep notices that the expected save did not happen.
    if (auto* page = dynamic_cast<Page*>(stage.As<Main>().CurrentPage())) Click(*page->btnSave);
}

void ClickTab(TStage& stage, TXPTillerLabel* Main::*tab) {
    Click(*(stage.As<Main>().*tab));
    Pump();
}

// Leaves the page with an unsaved change. The expected `SaveKPXTXX(A, 05, C:\kp.exe, admin2`
// contains the new name, so saving the old settings again would not count.
void ChangeUser(TfrmKPJSetting& page) {
    Retype(*page.edtUsername, "admin2");
}

// Null when the tab shows another page or its page failed to come up, so the result must be
// checked before use.
template <class Page>
Page* CurrentPage(TStage& stage) {
    return dynamic_cast<Page*>(stage.As<Main>().CurrentPage());
}

/// Nothing listens there, so the browser's request fails at once.
constexpr char kScanCodeUrl[] = "http://127.0.0.1:9/smkp";

/// The view on its first page, knowing where the scan-code page is.
void OpenBesideScanCode(TStage& stage) {
    // OpenTab returns a function; the second pair of brackets runs it at once on this stage. The
    // address can be set only afterwards, when the view exists, and must be set before the
    // scan-code tab is clicked.
    OpenTab<TfrmKPJSetting> (&Main::lbSoftSet)(stage);
    stage.As<Main>().SmkpUrl = kScanCodeUrl;
}

/// Nothing shows the scan-code tab, so only a program can click it. What the click throws goes to the
/// application, as it does from a click of the mouse.
void ClickScanCodeTab(TStage& stage) {
    Application().Guard([&stage] { stage.As<Main>().lbSmkpsz->Click(); });
    Pump();
}

/// Types a value into a cell of the list, and answers whether the cell then shows what it should. Each
/// time it takes the other of two cases, so that a second try is not a repetition of what already shows.
struct TCellEntry {
    // A function and not a pointer, because each stage has its own view and the list belongs to
    // the page that is up at the moment.
    std::function<TVirtualStringTree*(TStage&)> List;
    int Row, Column;
    std::array<std::pair<const char*, const char*>, 2> Cases;
    // Shared, because the entry is copied into both the Act and the Shows callback, and Shows must
    // see what Type chose. It is null until something has been typed, and it carries over from one
    // stage to the next.
    std::shared_ptr<const char*> expected = std::make_shared<const char*>(nullptr);

    void Type(TStage& stage) const {
        TVirtualStringTree* list = List(stage);
        // Leaves without touching `expected`, so a try that found no row does not use up a case.
        if (!list || std::ssize(list->Nodes()) <= Row) return;
        // Compares addresses, not texts. That works because `expected` is only ever copied from
        // Cases. With 12.35 and 7.00 as the shown values, null gives the first case, 12.35 gives
        // the second, and 7.00 gives the first again.
        const bool first = *expected != Cases[0].second;
        // The choice is recorded before the typing starts, so if that throws, the next try still
        // moves on to the other case.
        const auto [typed, shown] = Cases[first ? 0 : 1];
        *expected = shown;
        TypeInCell(list, Row, Column, typed);
        // Enter ends the editing of the cell, so that the list takes the value over.
        PressKey(VK_RETURN);
    }
    bool Shows(TStage& stage) const {
        TVirtualStringTree* list = List(stage);
        // All three conditions guard the lookup after them: without a list, a typed value or the
        // row, the cell cannot be read and the entry does not count as shown.
        return list && *expected && std::ssize(list->Nodes()) > Row &&
               list->CellText(NodeAt(list, Row), Column) == *expected;
    }
};

/// An action that the user does on a page, which calls nothing of the host.
template <class Page>
TSweptAction CellEntry(const char* name, TXPTillerLabel* Main::*tab, TVirtualStringTree* Page::*list, int row,
                       int column, std::array<std::pair<const char*, const char*>, 2> cases) {
    // The entry holds which member of the page is the list, and resolves it on the page of the
    // stage at hand. A null from here makes both Type and Shows give up.
    const TCellEntry entry{[list](TStage& stage) {
                               Page* page = CurrentPage<Page>(stage);
                               return page ? page->*list : nullptr;
                           },
                           row, column, cases};
    // Without the rows, which come from the host, there is nothing to type into.
    return {.Name = name,
            .Open = OpenTab<Page>(tab),
            .Act = [entry](TStage& stage) { entry.Type(stage); },
            .Done = nullptr,
            .StopsQuietly = true,
            .Shows = [entry](TStage& stage) { return entry.Shows(stage); }};
}

/// The program that the user picks, which each try changes.
void PickProgram(TStage& stage) {
    TfrmKPJSetting* page = CurrentPage<TfrmKPJSetting>(stage);
    if (!page) return;
    // Picks whichever path the page does not show. From C:\kp.exe the first try gives D:\开票\kp.exe
    // and the next E:\kp2.exe, so a repeated try has a visible effect. It must be set before the
    // click, because the file dialog answers with it.
    stage.chosenFile = page->edtPath->GetText() == "D:\\开票\\kp.exe" ? "E:\\kp2.exe" : "D:\\开票\\kp.exe";
    Click(*page->btnSelect);
}

bool ShowsPickedProgram(TStage& stage) {
    const TfrmKPJSetting* page = CurrentPage<TfrmKPJSetting>(stage);
    // Before a program has been picked there may be no chosen file, so that is tested before it is
    // dereferenced.
    return page && stage.chosenFile && page->edtPath->GetText() == *stage.chosenFile;
}

void TypeLongOffset(TStage& stage) {
    TfrmQdSetting* page = CurrentPage<TfrmQdSetting>(stage);
    if (!page) return;
    Retype(*page->edtUpDownOffset, "250");
    // Tab takes the focus out of the field, which completes the entry as a user would.
    PressKey(VK_TAB);
}

bool ShowsOffsetLimited(TStage& stage) {
    const TfrmQdSetting* page = CurrentPage<TfrmQdSetting>(stage);
    // The typed 250 must have been cut down to 100.
    return page && page->edtUpDownOffset->GetText() == "100";
}

bool ShowsStoredOffsets(TStage& stage) {
    const TfrmQdSetting* page = CurrentPage<TfrmQdSetting>(stage);
    // The values come from StoreSettings, so a page that came up without reading the print
    // settings does not pass.
    return page && page->edtUpDownOffset->GetText() == "5" && page->edtLeftRightOffset->GetText() == "-2";
}

bool ShowsBothAccounts(TStage& stage) {
    const TfrmQYXXSetting* page = CurrentPage<TfrmQYXXSetting>(stage);
    // One row for each of the companies A and B.
    return page && page->VST_BillTypeInfo->Nodes().size() == 2;
}

/// Opens the large preview, and answers whether it came up.
TSweptAction FullScreenPreview() {
    // Shared by the two callbacks below, which live on after this function has returned.
    const auto shown = std::make_shared<bool>(false);
    return {.Name = "设置 清单打印 全屏预览",
            .Open = OpenTab<TfrmQdSetting>(&Main::lbQdSet),
            .Act =
                [shown](TStage& stage) {
                    *shown = false;
                    // Comes after the reset, so a try that finds no page, or whose click fails,
                    // reports false and not the success of an earlier try.
                    TfrmQdSetting* page = CurrentPage<TfrmQdSetting>(stage);
                    if (!page) return;
                    // Must be in place before the click, which runs the modal form. The script
                    // checks the type of the form, so some other dialog does not pass for the
                    // preview.
                    const WhenModal look{[shown](TForm& form) {
                                             *shown = dynamic_cast<TfrmQDVIewFullScreen*>(&form) != nullptr;
                                         },
                                         false};
                    Click(*page->btnShowFullScreen);
                },
            .Done = nullptr,
            .Shows = [shown](TStage&) { return *shown; }};
}

}  // namespace

// The first entries are positional: name, Open, Act, then the Done, Reported and Work calls. Those
// proved by the screen alone name their fields, which leaves Reported and Work null.
std::vector<TSweptAction> SettingsActions() {
    return {
        {"设置 开票系统 保存", OpenTab<TfrmKPJSetting>(&Main::lbSoftSet, ChangeUser), Save<TfrmKPJSetting>,
         kSavedNotice, kSavedNotice, "SaveKPXTXX(A, 05, C:\\kp.exe, admin2"},
        {"设置 开票系统 离开时保存", OpenTab<TfrmKPJSetting>(&Main::lbSoftSet, ChangeUser),
         [](TStage& stage) { ClickTab(stage, &Main::lbQyxx); }, kSavedNotice, kSavedNotice,
         "SaveKPXTXX(A, 05, C:\\kp.exe, admin2"},
        {"设置 换公司",
         [](TStage& stage) {
             OpenTab<TfrmKPJSetting> (&Main::lbSoftSet)(stage);
             // What the page shows belongs to the company that it leaves.
             stage.typing = nullptr;
         },
         [](TStage& stage) {
             // The sweep repeats the act on one stage, so after a failed try the host is already
             // on B. The refresh must still load B then, even though the company no longer changes
             // between the tries.
             stage.host.Nsrsbh = "B";
             stage.HostCalls([&] { stage.As<Main>().RefreshCompany(); });
         },
         "GetThirdpartyAppInfo(B)"},
        {"设置 显示",
         [](TStage& stage) {
             OpenTab<TfrmKPJSetting> (&Main::lbSoftSet)(stage);
             // The company changes while the view is hidden, so showing it again is the one
             // occasion on which it can notice.
             stage.form->Hide();
             stage.host.Nsrsbh = "B";
             stage.typing = nullptr;
         },
         [](TStage& stage) { stage.ShowAgain(); }, "GetThirdpartyAppInfo(B)"},
        {"设置 改动后换公司",
         [](TStage& stage) {
             OpenTab<TfrmKPJSetting>(&Main::lbSoftSet, ChangeUser)(stage);
             stage.typing = nullptr;
         },
         [](TStage& stage) {
             // The host answers B before the view hears of the change, yet the pending edit
             // belongs to A. The expected save therefore starts with `SaveKPXTXX(A,` while the
             // page loaded afterwards asks for B.
             stage.host.Nsrsbh = "B";
             stage.HostCalls([&] { stage.As<Main>().RefreshCompany(); });
         },
         "GetThirdpartyAppInfo(B)", kSavedNotice, "SaveKPXTXX(A, 05, C:\\kp.exe, admin2"},
        {"设置 发票信息 打开", OpenTab<TfrmKPJSetting>(&Main::lbSoftSet),
         [](TStage& stage) { ClickTab(stage, &Main::lbCYXX); }, "GetBillTypeInfo()"},
        {"设置 发票信息 保存",
         OpenTab<TfrmFPCYXXSetting>(&Main::lbCYXX,
                                    [](TfrmFPCYXXSetting& page) { Retype(*page.XPTEdt_FHR, "王五"); }),
         Save<TfrmFPCYXXSetting>, kSavedNotice, kSavedNotice, "UpdateBillTypeInfo("},
        {"设置 发票信息 离开时保存",
         OpenTab<TfrmFPCYXXSetting>(&Main::lbCYXX,
                                    [](TfrmFPCYXXSetting& page) { Retype(*page.XPTEdt_FHR, "王五"); }),
         [](TStage& stage) { ClickTab(stage, &Main::lbSoftSet); }, kSavedNotice, kSavedNotice,
         "UpdateBillTypeInfo("},
        {"设置 企业信息 保存",
         OpenTab<TfrmQYXXSetting>(&Main::lbQyxx,
                                  [](TfrmQYXXSetting& page) {
                                      // With fewer than two rows there is no row for B to rename.
                                      // Row 1 is the second company, which is why the save is
                                      // expected as `SetWDMC(B, 二店)`.
                                      if (page.VST_BillTypeInfo->Nodes().size() < 2) return;
                                      TypeInCell(page.VST_BillTypeInfo, 1, 2, "二店");
                                      PressKey(VK_RETURN);
                                  }),
         Save<TfrmQYXXSetting>, kSavedNotice, kSavedNotice, "SetWDMC(B, 二店)"},
        {"设置 清单打印 保存",
         OpenTab<TfrmQdSetting>(&Main::lbQdSet,
                                [](TfrmQdSetting& page) { Retype(*page.edtUpDownOffset, "7"); }),
         Save<TfrmQdSetting>, "ShowMessageByCode(1)", "ShowMessageByCode(1)", "SetValue(OffSetX"},
        {"税收分类编码 打开", OpenTab<TfrmKPJSetting>(&Main::lbSoftSet),
         [](TStage& stage) { ClickTab(stage, &Main::lbSsFlbm); }, "GetGoodsTaxClassInfo("},
        {"税收分类编码 查询",
         OpenTab<TFrm_GoodsTaxClassCoding>(
             &Main::lbSsFlbm, [](TFrm_GoodsTaxClassCoding& page) { Retype(*page.edtSSFLBM, "1010"); }),
         [](TStage& stage) {
             if (auto* page = dynamic_cast<TFrm_GoodsTaxClassCoding*>(stage.As<Main>().CurrentPage()))
                 Click(*page->btnSeek);
         },
         "GetGoodsTaxClassInfo(1010"},
        {"税收分类编码 更新", OpenTab<TFrm_GoodsTaxClassCoding>(&Main::lbSsFlbm),
         [](TStage& stage) {
             if (auto* page = dynamic_cast<TFrm_GoodsTaxClassCoding*>(stage.As<Main>().CurrentPage()))
                 Click(*page->btnUpdate);
         },
         "ShowModal()", "ShowInfo(更新成功。)", "SetLatestUpdateTime("},
        {"扫码开票 打开", OpenBesideScanCode, ClickScanCodeTab,
         "Log.Debug(URL：http://127.0.0.1:9/smkp?nsrsbh=A&kpjh=0&source=qdwn)"},
        {"扫码开票 换公司",
         [](TStage& stage) {
             OpenBesideScanCode(stage);
             // The page is already up for A when the company changes, so the act has to load it
             // anew. The logged address is the proof, as the request itself fails: A gives kpjh=0,
             // B gives kpjh=1.
             ClickScanCodeTab(stage);
             stage.typing = nullptr;
             stage.host.Nsrsbh = "B";
         },
         [](TStage& stage) { stage.HostCalls([&] { stage.As<Main>().RefreshCompany(); }); },
         "Log.Debug(URL：http://127.0.0.1:9/smkp?nsrsbh=B&kpjh=1&source=qdwn)"},
        {"设置 Ctrl+Tab 下一页", OpenTab<TfrmKPJSetting>(&Main::lbSoftSet),
         [](TStage& stage) {
             // An earlier try may already have moved on to the next page. Going back to the first
             // tab makes Ctrl+Tab lead to the tax classification page every time, instead of one
             // page further.
             ClickTab(stage, &Main::lbSoftSet);
             PressKey(VK_TAB, {ssCtrl});
             Pump();
         },
         "GetGoodsTaxClassInfo("},
        // These two pages only read what they show.
        {.Name = "设置 清单打印 打开",
         .Open = OpenTab<TfrmKPJSetting>(&Main::lbSoftSet),
         .Act = [](TStage& stage) { ClickTab(stage, &Main::lbQdSet); },
         .Done = nullptr,
         .StopsQuietly = true,
         .Shows = ShowsStoredOffsets},
        {.Name = "设置 企业信息 打开",
         .Open = OpenTab<TfrmKPJSetting>(&Main::lbSoftSet),
         .Act = [](TStage& stage) { ClickTab(stage, &Main::lbQyxx); },
         .Done = nullptr,
         .Shows = ShowsBothAccounts},
        {.Name = "设置 开票系统 选择程序",
         .Open = OpenTab<TfrmKPJSetting>(&Main::lbSoftSet),
         .Act = PickProgram,
         .Done = nullptr,
         .Shows = ShowsPickedProgram},
        {.Name = "设置 清单打印 偏移",
         .Open = OpenTab<TfrmQdSetting>(&Main::lbQdSet),
         .Act = TypeLongOffset,
         .Done = nullptr,
         .Shows = ShowsOffsetLimited},
        FullScreenPreview(),
        CellEntry<TfrmFPCYXXSetting>("设置 发票信息 改限额", &Main::lbCYXX,
                                     &TfrmFPCYXXSetting::VST_BillTypeInfo, 0, btcLimit,
                                     {{{"12.346", "12.35"}, {"7.004", "7.00"}}}),
        CellEntry<TfrmQYXXSetting>("设置 企业信息 改开票点名称", &Main::lbQyxx,
                                   &TfrmQYXXSetting::VST_BillTypeInfo, 1, acPointName,
                                   {{{"二店", "二店"}, {"三店", "三店"}}}),
    };
}

}  // namespace kv
