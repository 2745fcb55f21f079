/*
 * Drives the form that suggests a tax code for each goods name, against a host that answers from
 * prepared data and records calls as text. A test sets the answers, opens the form, acts on it by
 * click or key, and then checks the recorded calls, the list or ModalResult. The answer to the
 * opening query must be in place before Open, since the form asks when it is shown. The row
 * numbers used in the tests refer to the five prepared suggestions. Picking a code by hand goes
 * through the real TFrm_GoodsManualCode dialog.
 */
#include "views/coding/f_Kelvora_QN_UIJCXX_GoodsIntelligentCode.h"

#include "tests/support/MemoryDataSet.h"
#include "tests/support/Trees.h"
#include "tests/support/ViewTest.h"
#include "views/coding/f_Kelvora_QN_UIJCXX_GoodsManualCode.h"

namespace kv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kRice[] = "1010101020000000000";
constexpr char kApple[] = "1010112010000000000";
constexpr char kDesk[] = "1050201010000000000";
// Written the way the host records a call, the method name with its argument in brackets, so new
// wording in the form's message has to be repeated here.
constexpr char kSaved[] = "ShowInfo(商品智能赋码信息保存成功。)";
constexpr char kNothingTicked[] = "ShowInfo(请至少勾选一条已智能赋码的商品。)";

// Builds a new data set with one row per case. Row 0 has spaces around its values to show that
// they are trimmed. Rows 0 to 2 have the states 0, 1 and 2 in PPZT. Row 3 is recommended but has
// no code, which separates being ticked from being saved. Row 4 has the unknown state 7, for which
// the form shows no text.
Ref<IDataSet> Suggestions() {
    return MakeDataSet({"SPMC", "SPFLBM", "SPFLMC", "SPFLLBMC", "PPZT", "YHSLVBZ", "YHSM", "XSYHBZ"},
                       {{" 大米 ", String{kRice} + " ", " 稻谷 ", "谷物", 0, " 1 ", "免税", "Y"},
                        {"苹果", kApple, "苹果", "水果", 1, "", "", "N"},
                        {"电脑桌", "", "", "", 2},
                        {"无名", "", "", "", 0},
                        {"奇怪", "", "", "", 7}});
}

// Gives the form its names in the order of the rows of Suggestions(), so row n of the list belongs
// to name n. Tests that need another answer replace it before they open the form.
class IntelligentCode : public ViewTest<TFrm_GoodsIntelligentCode> {
protected:
    IntelligentCode() {
        host.Answer("GetIntelligentCodeByGoodsName", Suggestions());
        view->SetUnassignedCodeHwmcList({"大米", "苹果", "电脑桌", "无名", "奇怪"});
    }

    // Throws away the calls made while opening, so that a later EXPECT_CALLS lists just what the
    // test itself caused, and an empty one means that the host was not called.
    void OpenQuietly() {
        Open();
        host.TakeCalls();
    }

    TVirtualStringTree& List() { return *view->vstGoodsCodeInfo; }
    TStringDynArray Column(int column) { return ColumnTexts(List(), column); }
    TIntegerDynArray Ticked() { return TickedRowNumbers(List()); }
    // Counts from zero in list order: Node(2) takes two steps from the first node. The row must
    // lie below the number of rows.
    TVirtualNode* Node(int row) {
        TVirtualNode* node = List().GetFirst();
        while (row-- > 0) node = List().GetNext(node);
        return node;
    }
};

TEST_F(IntelligentCode, ShowsASuggestionForEachNameEveryTimeItIsShown) {
    Open();
    EXPECT_CALLS("Progress.Show()", "Progress.SetText(正在进行商品智能赋码...)",
                 "GetIntelligentCodeByGoodsName([大米, 苹果, 电脑桌, 无名, 奇怪])", "Progress.Close()");
    EXPECT_THAT(Column(1), ElementsAre("大米", "苹果", "电脑桌", "无名", "奇怪"));
    EXPECT_THAT(Column(2), ElementsAre("稻谷", "苹果", "", "", ""));
    EXPECT_THAT(Column(3), ElementsAre(kRice, kApple, "", "", ""));
    EXPECT_THAT(Column(4), ElementsAre("谷物", "水果", "", "", ""));
    EXPECT_THAT(Column(5), ElementsAre("推荐", "待确认", "手动获取", "推荐", ""));
    // Recommended ones start ticked, with a code or without.
    EXPECT_THAT(Ticked(), ElementsAre(0, 3));

    view->Hide();
    // Leaves the box checked while the form is hidden, so that the last check can tell a reset on
    // showing from a box that was clear all along.
    Click(*view->chkSelectAll);
    // Through the interface, as the host's views call it; a reference would own the view.
    IIntelligentCodeForm& form = *view;
    form.SetUnassignedCodeHwmcList({"苹果"});
    EXPECT_THAT(form.GetUnassignedCodeHwmcList(), ElementsAre("苹果"));
    host.Answer("GetIntelligentCodeByGoodsName", Ref<IDataSet>{MakeDataSet({"SPMC"})});
    Open();
    // Entry 2 is the query, after Progress.Show and Progress.SetText. at() throws when fewer calls
    // were recorded, so a missing call fails the test.
    EXPECT_EQ(host.TakeCalls().at(2), "GetIntelligentCodeByGoodsName([苹果])");
    EXPECT_THAT(Column(1), IsEmpty());
    EXPECT_FALSE(view->chkSelectAll->GetChecked());
}

TEST_F(IntelligentCode, ShowsTheStatesInTheirColoursAndPictures) {
    OpenQuietly();
    // Row, column, colour and picture. In column 5 the picture index equals the state: row 2 has
    // state 2 and picture 2. Row 3 looks like row 0 there, although it has no code, because both
    // have state 0.
    const std::tuple<int, int, TColor, int> cases[] = {
        {0, 1, clBlack, -1}, {0, 2, clBlue, -1}, {0, 3, clBlue, -1}, {0, 4, clBlack, -1},
        {0, 5, 52224, 0},    {1, 5, 52479, 1},   {2, 5, clRed, 2},   {3, 5, 52224, 0},
    };
    for (const auto& [row, column, color, picture] : cases) {
        SCOPED_TRACE(Format("%d, %d", row, column));
        TCanvas canvas;
        // Grey is none of the colours expected in the table, so a handler that leaves the font
        // alone fails even where black is expected. For the unknown state in row 4 the grey must
        // survive.
        canvas.Font().SetColor(clGray);
        List().OnPaintText(&List(), canvas, Node(row), column, ttNormal);
        EXPECT_EQ(canvas.Font().GetColor(), color);
        EXPECT_EQ(canvas.Font().GetStyle().Has(fsUnderline), column == 3 || (column == 5 && row == 2));
        int index = -1;
        List().OnGetImageIndex(&List(), Node(row), column, index);
        EXPECT_EQ(index, picture);
    }
    TCanvas canvas;
    canvas.Font().SetColor(clGray);
    List().OnPaintText(&List(), canvas, Node(4), 5, ttNormal);
    EXPECT_EQ(canvas.Font().GetColor(), clGray);
    EXPECT_EQ(view->ImageList->Count(), 3);
}

TEST_F(IntelligentCode, ShowsNothingForNoAnswerAndKeepsWhatLoadedBeforeAFailure) {
    // The reference holds no object, so the form has to test the answer before it reads any rows.
    host.Answer("GetIntelligentCodeByGoodsName", Ref<IDataSet>{});
    OpenQuietly();
    EXPECT_THAT(Column(1), IsEmpty());
    Click(*view->chkSelectAll);
    EXPECT_THAT(Ticked(), IsEmpty());

    view->Hide();
    auto suggestions = Suggestions();
    dynamic_cast<TMemoryDataSet&>(*suggestions).OnGetRow = [](int) {};
    host.Answer("GetIntelligentCodeByGoodsName", suggestions);
    host.Fail("GetIntelligentCodeByGoodsName");
    Open();
    // The same text goes to the log and to the user. Progress.Close() follows them, so the bar
    // must be closed on the failure path as well.
    constexpr char kFailure[] = "LoadGoodsCodeInfo出错,错误原因:业务错误";
    EXPECT_CALLS("Progress.Show()", "Progress.SetText(正在进行商品智能赋码...)",
                 "GetIntelligentCodeByGoodsName([大米, 苹果, 电脑桌, 无名, 奇怪])",
                 String{"Log.Error("} + kFailure + ")", String{"ShowError("} + kFailure + ")",
                 "Progress.Close()");
}

// Row 2 has no code, so its click changes nothing, while row 1 gains a tick. Row 3 has no code
// either, but was ticked on opening, and checking select-all leaves it so: the ticks go from 1 and
// 3 to 0, 1 and 3. Clearing select-all removes them all, row 3 included.
TEST_F(IntelligentCode, LetsOnlyRowsWithACodeBeTicked) {
    OpenQuietly();
    ClickCell(List(), 2, 0);
    ClickCell(List(), 1, 0);
    EXPECT_THAT(Ticked(), ElementsAre(0, 1, 3));
    ClickCell(List(), 0, 0);
    EXPECT_THAT(Ticked(), ElementsAre(1, 3));

    Click(*view->chkSelectAll);
    EXPECT_THAT(Ticked(), ElementsAre(0, 1, 3));
    Click(*view->chkSelectAll);
    EXPECT_THAT(Ticked(), IsEmpty());
    EXPECT_CALLS();
}

TEST_F(IntelligentCode, SavesTheTickedRowsThatHaveACode) {
    OpenQuietly();
    ClickCell(List(), 1, 0);
    Click(*view->btnSave);
    // Rows 0, 1 and 3 are ticked, but row 3 has no code and is left out. SSFLBM comes from SPFLBM,
    // XSYHZC from XSYHBZ and YHZCDM from YHSM. The flag " 1 " is saved as 1, and the empty values
    // of row 1 do not appear in its text.
    EXPECT_CALLS(
        "Progress.Show()", "Progress.SetText(正在保存商品智能赋码信息...)",
        String{"SaveIntelligentCodeGoodsInfo([{SPMC=大米, DJ=0, SLV=0, HSJBZ=0, SSFLBM="} + kRice +
            ", SSFLMC=稻谷, XSYHZC=Y, YHZCDM=免税, YHSLVBZ=1}, {SPMC=苹果, DJ=0, SLV=0, HSJBZ=0, SSFLBM=" +
            kApple + ", SSFLMC=苹果, XSYHZC=N}])",
        kSaved, "Progress.Close()");
    EXPECT_EQ(view->ModalResult, mrOk);
}

TEST_F(IntelligentCode, SavesNothingWhenNoTickedRowHasACode) {
    OpenQuietly();
    ClickCell(List(), 0, 0);
    EXPECT_THAT(Ticked(), ElementsAre(3));
    Click(*view->btnSave);
    // Checking and clearing the box leaves no ticks at all. The first message came from a tick
    // without a code, this one comes from an empty choice, and neither attempt reaches the save
    // call.
    Click(*view->chkSelectAll);
    Click(*view->chkSelectAll);
    Click(*view->btnSave);
    EXPECT_CALLS(kNothingTicked, kNothingTicked);
    EXPECT_EQ(view->ModalResult, mrNone);
}

TEST_F(IntelligentCode, StaysOpenWithItsTicksWhenSavingFails) {
    OpenQuietly();
    host.Fail("SaveIntelligentCodeGoodsInfo");
    Click(*view->btnSave);
    // Entry 3 follows Progress.Show, Progress.SetText and the save call.
    EXPECT_EQ(host.TakeCalls().at(3), "ShowError(业务错误)");
    EXPECT_EQ(view->ModalResult, mrNone);
    EXPECT_THAT(Ticked(), ElementsAre(0, 3));
    EXPECT_FALSE(host.ProgressIsOpen());
}

TEST_F(IntelligentCode, AsksBeforeItIsCancelled) {
    constexpr char kQuestion[] =
        "ShowConfirm(当前信息未保存，放弃保存将重新赋码后才能开具发票，是否放弃赋码？)";
    OpenQuietly();
    // Stays in force for both clicks. ModalResult must remain mrNone, as any other value would
    // close a modal form and lose the ticks.
    host.Answer("ShowConfirm", kAnswerNo);
    Click(*view->btnCancel);
    Click(*view->picbtnClose);
    EXPECT_CALLS(kQuestion, kQuestion);
    EXPECT_EQ(view->ModalResult, mrNone);
    EXPECT_THAT(Ticked(), ElementsAre(0, 3));

    host.Answer("ShowConfirm", kAnswerYes);
    PressKey(VK_ESCAPE);
    EXPECT_CALLS(kQuestion);
    EXPECT_EQ(view->ModalResult, mrCancel);
}

TEST_F(IntelligentCode, TakesACodePickedByHandAndTicksItsRow) {
    host.Answer("GetGoodsTaxCodeInfoByGoodsName",
                Ref<IDataSet>{MakeDataSet({"SPFLBM", "SPFLMC", "SPFLLBMC", "YHSLVBZ", "YHSM", "XSYHBZ"},
                                          {{kDesk, "办公桌", "家具", "", "", "N"}})});
    OpenQuietly();
    {
        // Must exist before the click below, which does not return until the modal dialog has
        // closed. The block ends its life before the next handler is made.
        const WhenModal pick{[](TForm& form) {
            auto& dialog = dynamic_cast<TFrm_GoodsManualCode&>(form);
            ClickCell(*dialog.vstGoodsCodeInfo, 0, 1);
            Click(*dialog.btnConfirm);
        }};
        ClickCell(List(), 2, 5);
    }
    EXPECT_CALLS("GetGoodsTaxCodeInfoByGoodsName(电脑桌, )");
    EXPECT_EQ(List().CellText(Node(2), 3), kDesk);
    EXPECT_EQ(List().CellText(Node(2), 2), "办公桌");
    EXPECT_EQ(List().CellText(Node(2), 5), "手动获取");
    EXPECT_THAT(Ticked(), ElementsAre(0, 2, 3));

    {
        // Row 1 has a code but no tick, so a form that took over the result of a cancelled dialog
        // would show it in the code or the ticks.
        const WhenModal cancel{[](TForm&) { PressKey(VK_ESCAPE); }};
        ClickCell(List(), 1, 3);
    }
    EXPECT_CALLS(String{"GetGoodsTaxCodeInfoByGoodsName(苹果, "} + kApple + ")");
    EXPECT_EQ(List().CellText(Node(1), 3), kApple);
    EXPECT_THAT(Ticked(), ElementsAre(0, 2, 3));

    // Neither a missing code nor a state that needs no choice opens the dialog.
    ClickCell(List(), 3, 3);
    ClickCell(List(), 1, 5);
    ClickCell(List(), 1, 4);
    EXPECT_CALLS();
}

TEST_F(IntelligentCode, ShowsTheHandWhereAClickPicksACode) {
    OpenQuietly();
    const std::tuple<int, int, TCursor> cases[] = {
        {0, 3, crHandPoint}, {2, 3, crDefault}, {2, 5, crHandPoint}, {1, 5, crDefault}, {1, 4, crHandPoint},
    };
    for (const auto& [row, column, expected] : cases) {
        // The cursor handler gets no mouse position, so the test sets the selected row and the
        // focused column instead. Clearing first keeps one row selected at a time.
        List().ClearSelection();
        List().SetSelected(Node(row), true);
        List().SetFocusedColumn(column);
        TCursor cursor = crDefault;
        List().OnGetCursor(&List(), cursor);
        EXPECT_EQ(cursor, expected) << row << ", " << column;
    }
    List().ClearSelection();
    TCursor cursor = crDefault;
    List().OnGetCursor(&List(), cursor);
    EXPECT_EQ(cursor, crDefault);
}

// The box is a control of its own laid over the list's header, so its place has to be worked out
// from the list's bounds and border. Dividing by 2.0 keeps half pixels: a width of 41 has its
// middle at 20.5, not 20. The tolerance of 1 allows for rounding to whole pixels.
TEST_F(IntelligentCode, CentresTheSelectAllBoxInTheHeaderCellOfTheCheckColumn) {
    OpenQuietly();
    const TRect list = List().BoundsRect();
    const TRect box = view->chkSelectAll->BoundsRect();
    const int border = List().GetBorderWidth();
    const double cellMiddleX = list.Left + border + List().Header().Columns()[0].GetWidth() / 2.0;
    const double cellMiddleY = list.Top + border + List().Header().GetHeight() / 2.0;
    EXPECT_NEAR((box.Left + box.Right) / 2.0, cellMiddleX, 1);
    EXPECT_NEAR((box.Top + box.Bottom) / 2.0, cellMiddleY, 1);
}

TEST_F(IntelligentCode, IsWorkedByTheKeyboardInTheOrderOfTheEye) {
    OpenQuietly();
    view->chkSelectAll->SetFocus();
    for (TWinControl* control :
         std::initializer_list<TWinControl*>{view->chkSelectAll, &List(), view->btnSave, view->btnCancel}) {
        EXPECT_TRUE(control->Focused()) << control->GetName();
        PressKey(VK_TAB);
    }
    // The last Tab left the cancel button and must have wrapped round to the select-all box, or
    // Space would not check it.
    PressKey(VK_SPACE);
    EXPECT_TRUE(view->chkSelectAll->GetChecked());
}

}  // namespace
}  // namespace kv
