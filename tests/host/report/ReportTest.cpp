/*
 * Checks reports in two ways: as a page laid out straight from template bytes and a table, and as
 * a live preview that a library loaded at run time puts into a parent window. SalesList feeds
 * both, as a table in the first case and as that table's XML in the second. The preview tests
 * share a fixture that loads the library anew for each test and finds the preview as the parent's
 * first child window, so a report has to be shown before anything reads from the preview.
 */
#include <gmock/gmock.h>

#include "host/report/ReportPage.h"
#include "platform/data/Xml.h"
#include "platform/rtl/Files.h"
#include "platform/rtl/Format.h"
#include "tests/support/Desktop.h"
#include "tests/support/Paths.h"
#include "views/business/U_FastReportIntf.h"

namespace kv {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

String TemplatePath() {
    return StagedFile("Res\\Report\\销货清单模板.fr3");
}

TClientDataSet SalesList(int rows) {
    // The buyer's name holds an ampersand and square brackets, which mean something in XML and in
    // the template's field syntax; the page has to print them unchanged.
    constexpr std::pair<const char*, const char*> kValues[] = {{"GHDWMC", "甲&乙 [北京] 公司"},
                                                               {"XHDWMC", "某某企业"},
                                                               {"FPLXMC", "增值税专用发票"},
                                                               {"FPDM", "000000000001"},
                                                               {"FPHM", "00000001"},
                                                               {"KPRQ", "2024年01月31日"},
                                                               {"BZ", "月结"},
                                                               {"HWMC", "货物"},
                                                               {"GGXH", "A4"},
                                                               {"DW", "个"},
                                                               {"SL", "16"},
                                                               {"DJ", "0.125"},
                                                               {"JE", "2"},
                                                               {"SLV", "0.07"},
                                                               {"SE", "0.14"},
                                                               {"HJJE", "62"},
                                                               {"HJSE", "6.2"}};
    std::vector<TFieldDef> fields;
    // Numbers are stored as text too, so the 2.00 and 7% that the page test expects from "2" and
    // "0.07" are the page's own formatting.
    for (const auto& [name, value] : kValues) fields.push_back({name, ftString, 40});
    TClientDataSet table{fields};
    for (int row = 0; row < rows; ++row) {
        table.Append();
        for (const auto& [name, value] : kValues) table.SetValue(name, value);
        // Replaces the name set by the loop above, so that rows can be told apart: row 0 becomes
        // 货物-0, row 1 becomes 货物-1.
        table.SetValue("HWMC", Format("货物-%d", row));
    }
    return table;
}

/// The texts of each band, with a bar after each.
TStringDynArray Lines(const TReportPage& page) {
    TStringDynArray lines;
    for (const TReportBand& band : page.Bands()) {
        // The reference holds only until the next emplace_back, which may move the strings.
        String& line = lines.emplace_back();
        // An empty cell still adds its bar, so 合计||￥62.00| shows a blank cell between the label
        // and the amount.
        for (const TReportCell& cell : band.Cells) line += cell.Text + '|';
    }
    return lines;
}

TEST(ReportPage, FillsTheSalesListFromItsData) {
    const std::string sales = ReadFileBytes(TemplatePath());
    // Neither the order of the bands nor further bands matter here. The totals are HJJE and HJSE
    // as given, not sums: two rows of 2 would make 4, not 62.
    EXPECT_THAT(
        Lines({sales, SalesList(2)}),
        IsSupersetOf({"购买方名称：甲&乙 [北京] 公司|发票代码：000000000001|",
                      "销售方名称：某某企业|发票号码：00000001|", "1|货物-0|A4|个|16|0.125|2.00|7%|0.14|",
                      "2|货物-1|A4|个|16|0.125|2.00|7%|0.14|", "合计||￥62.00||￥6.20|", "备注|月结|"}));
    // Without rows the page is still built, and the remark field prints as empty text.
    EXPECT_THAT(Lines({sales, SalesList(0)}), Contains("备注||"));
}

TEST(ReportPage, RefusesAFaultyTemplate) {
    // One fault at a time, for example a field that the table lacks, a format unknown for the
    // existing field JE, a bracket left open or an element left unclosed.
    for (const char* cell : {"<Cell>[NONE]</Cell>", "<Cell>[JE:words]</Cell>", "<Cell>[JE</Cell>",
                             "<Cell share='0'/>", "<Cell fill='red'/>", "<Cell align='top'/>", "<Cell>"})
        EXPECT_THROW(TReportPage(Format("<Report><Band>%s</Band></Report>", cell), SalesList(1)), Exception)
            << cell;
}

/// The real library, loaded as the module loads it.
struct LoadedLibrary {
    LoadedLibrary() {
        const auto create = reinterpret_cast<void*>(GetProcAddress(Module.Get(), kCreateFastReportLibName));
        // Has to come straight after the lookup, before another call can overwrite the last error
        // code.
        if (!create) RaiseLastOSError();
        reinterpret_cast<TCreateFastReportLib>(create)(Api.Out());
    }

    // The default of 31 rows makes a page taller than the fixture's form, which the scrolling test
    // needs.
    void Show(TWinControl& parent, int rows = 31) const {
        Api->ShowReport(TemplatePath().c_str(), parent.Handle(), SalesList(rows).XMLData().c_str());
        Pump();
    }

    // Declared before Api, so that it is destroyed after it: the interface is released while the
    // library's code is still loaded.
    LibraryHandle Module{LoadLibraryW((StageDir() / L"Bin\\View\\DUDoziZeruda.dll").c_str())};
    Ref<IFastReportLib> Api;
};

class ReportPreview : public FormTest {
protected:
    ReportPreview() { form->SetClientSize(956, 600); }

    // Gives null once the parent has no child window, which the unloading tests check. A parent
    // with other children could yield one of those instead, so the focus test shows its report in
    // a panel of its own.
    static TWinControl* PreviewIn(TWinControl& parent) {
        return FindControl(GetWindow(parent.Handle(), GW_CHILD));
    }
    TWinControl& Preview() { return *PreviewIn(*form); }
    int Position(int bar) { return GetScrollPos(Preview().Handle(), bar); }
    bool HasBar(DWORD style) { return GetWindowLongW(Preview().Handle(), GWL_STYLE) & style; }

    // Optional, so that a test can unload the library while the form lives on.
    std::optional<LoadedLibrary> library{std::in_place};
};

TEST_F(ReportPreview, IsAWhitePageOnADeskThatFollowsTheWindow) {
    library->Show(*form);
    EXPECT_EQ(Preview().BoundsRect(), form->GetClientRect());
    EXPECT_NE(PixelAt(*form, {25, 30}), clWhite);
    EXPECT_EQ(PixelAt(*form, {300, 30}), clWhite);
    EXPECT_FALSE(HasBar(WS_HSCROLL));
    SaveScreenshot(*form, ScratchFile("wide.png"));

    // Now narrower than the page: the desk at x = 25 gives way to paper, and the horizontal bar
    // appears.
    form->SetClientSize(500, 300);
    EXPECT_EQ(Preview().BoundsRect(), form->GetClientRect());
    EXPECT_EQ(PixelAt(*form, {25, 30}), clWhite);
    EXPECT_TRUE(HasBar(WS_HSCROLL));

    PressKey(VK_RIGHT);
    EXPECT_GT(Position(SB_HORZ), 0);
    // The resize alone has to take back the scrolling done by the key.
    form->SetClientSize(680, 600);
    EXPECT_EQ(Position(SB_HORZ), 0);
    PressKey(VK_END);
    SaveScreenshot(*form, ScratchFile("narrow.png"));
}

TEST_F(ReportPreview, ScrollsByBarWheelAndKeys) {
    library->Show(*form);
    // Both points lie 5 pixels inside the 600 pixel high form. The upper one shows desk before
    // scrolling, the lower one once the end is reached.
    const TPoint top{300, 5}, bottom{300, 595};
    const TColor desk = PixelAt(*form, top);

    MoveMouse(*form);
    TurnWheel(-1);
    EXPECT_TRUE(WaitUntil([&] { return Position(SB_VERT) > 0; }));
    EXPECT_NE(PixelAt(*form, top), desk);
    PressKey(VK_END);
    EXPECT_EQ(PixelAt(*form, bottom), desk);

    const int end = Position(SB_VERT);
    // Already at the end, so the position has to stay put.
    Preview().Send(WM_VSCROLL, SB_PAGEDOWN);
    EXPECT_EQ(Position(SB_VERT), end);
    Preview().Send(WM_VSCROLL, SB_LINEUP);
    EXPECT_LT(Position(SB_VERT), end);
    PressKey(VK_HOME);
    EXPECT_EQ(Position(SB_VERT), 0);
}

TEST_F(ReportPreview, TakesTheFocusOnAClickAndGivesItUpOnTab) {
    auto& panel = Add<TCustomControl>(Bounds(0, 50, 700, 400));
    auto& field = Add<TCustomControl>(Bounds(0, 0, 100, 30));
    field.TabStop = true;
    field.SetFocus();
    library->Show(panel);
    EXPECT_TRUE(field.Focused());
    Click(panel);
    EXPECT_TRUE(PreviewIn(panel)->Focused());
    PressKey(VK_TAB);
    EXPECT_TRUE(field.Focused());
}

TEST_F(ReportPreview, IsReplacedByTheNextOneUnlessThatFails) {
    library->Show(*form);
    library->Show(*form, 3);
    const HWND shown = Preview().Handle();
    // The preview is the first child, so having no next sibling means that the earlier preview is
    // gone.
    EXPECT_EQ(GetWindow(shown, GW_HWNDNEXT), nullptr);

    // The old preview may go only once the new report has loaded: a missing template or broken
    // data has to leave it on screen.
    EXPECT_THROW(library->Api->ShowReport("missing.fr3", form->Handle(), ""), EReportError);
    EXPECT_THROW(library->Api->ShowReport(TemplatePath().c_str(), form->Handle(), "<DATAPACKET>"), EXmlError);
    EXPECT_TRUE(IsWindowVisible(shown));
}

TEST_F(ReportPreview, LeavesNothingInTheWindowWhenItIsUnloaded) {
    library->Show(*form);
    MoveMouse(*form);
    library.reset();
    EXPECT_EQ(GetModuleHandleW(L"DUDoziZeruda.dll"), nullptr);
    EXPECT_EQ(PreviewIn(*form), nullptr);
    // Resizing and clicking would run any handler left behind in the form, whose code is no longer
    // in memory.
    form->SetClientSize(500, 300);
    Click(*form);
    EXPECT_EQ(PixelAt(*form, {5, 5}), clWhite);
}

TEST_F(ReportPreview, SurvivesItsWindowAndASecondUserOfTheLibrary) {
    library->Show(*form);
    {
        // Loads the same DLL again. Windows counts the loads, so the end of this block must not
        // unload it for the first user.
        const LoadedLibrary second;
        Owned<TForm> other = Make<TForm>();
        second.Show(*other);
        ShowAndWait(*other);
        EXPECT_TRUE(PreviewIn(*other)->Focused());
        other.reset();
    }
    form->SetClientSize(500, 300);
    EXPECT_EQ(Preview().BoundsRect(), form->GetClientRect());
}

TEST_F(ReportPreview, MayBeUnloadedWhileItsWindowHandlesAMessage) {
    library->Show(*form);
    // The initializer of inner runs before the replacement is set, so it holds the procedure in
    // place after the report was shown. It still handles the same message once the library is
    // gone.
    form->SetWindowProc([this, inner = form->GetWindowProc()](TMessage& message) {
        if (message.Msg == WM_APP) library.reset();
        inner(message);
    });
    form->Send(WM_APP);
    EXPECT_EQ(PreviewIn(*form), nullptr);
}

}  // namespace
}  // namespace kv
