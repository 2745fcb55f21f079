#include <gmock/gmock.h>

#include "controls/calendar/XPDateEdit.h"
#include "controls/edits/XPButtonEdit.h"
#include "controls/edits/XPPassEdit.h"
#include "controls/edits/XPTillerComboBoxEx.h"
#include "framework/list/ControlEditLinks.h"
#include "platform/rtl/Format.h"
#include "tests/support/Trees.h"

namespace kv {
namespace {

using testing::ElementsAre;

/// Three rows whose column 1 is edited with the editor under test, and an edit below them.
class ControlEdit : public FormTest {
protected:
    ControlEdit() {
        tree.Header().Columns().Add("名称", 100);
        tree.Header().Columns().Add("内容", 150);
        tree.SetDefaultNodeHeight(30);
        for (int row = 0; row < 3; ++row) tree.AddChild(nullptr, row);
        manager->Attach(&tree);
        manager->OnCreateEditor = [this](auto*, TVirtualNode* node, int, TWinControl* control, String& text) {
            editor = control;
            if (auto* combo = dynamic_cast<TXPTillerComboBoxEx*>(control))
                for (const char* item : {"甲", "乙", "丙"}) combo->Items().Add(item);
            text = offered + IntToStr(node->Data);
            return true;
        };
        manager->OnEdited = [this](auto*, TVirtualNode* node, int, const String& text) {
            edits.push_back(IntToStr(node->Data) + ":" + text);
        };
    }

    template <class Control>
    Control& Open(int kind, int row) {
        manager->SetColumnEditor(1, kind);
        ClickCell(tree, row, 1);
        auto* control = dynamic_cast<Control*>(editor.Get());
        if (!control) throw Exception{"no editor of that kind"};
        EXPECT_EQ(control->BoundsRect(), tree.GetDisplayRect(tree.Nodes()[row], 1));
        return *control;
    }

    TVirtualStringTree& tree = Add<TVirtualStringTree>(Bounds(10, 10, 300, 150));
    TXPTilerEditEx& other = Add<TXPTilerEditEx>(Bounds(10, 180, 100, 24));
    std::optional<TVTColumnEditPropertyManager> manager{std::in_place};
    Weak<TWinControl> editor;
    String offered = "旧";
    TStringDynArray edits;
};

TEST_F(ControlEdit, AComboBoxKeepsUpAndDownWhileItsListIsOpen) {
    auto& combo = Open<TXPTillerComboBoxEx>(ekComboBox, 0);
    EXPECT_EQ(combo.GetStyle(), csDropDownList);
    EXPECT_EQ(combo.GetText(), "");  // the handler's text is not taken
    EXPECT_TRUE(combo.Focused());

    PressKey(VK_F4);
    ASSERT_TRUE(combo.GetDroppedDown());
    PressKey(VK_DOWN);
    PressKey(VK_DOWN);
    EXPECT_TRUE(editor);
    PressKey(VK_F4);
    EXPECT_FALSE(combo.GetDroppedDown());
    EXPECT_EQ(combo.GetText(), "乙");
    EXPECT_TRUE(editor);
    PressKey(VK_DOWN);  // with the list closed, the edit ends and the next row gets the focus
    ASSERT_TRUE(WaitUntil([this] { return !editor; }));
    EXPECT_THAT(edits, ElementsAre("0:乙"));
    EXPECT_EQ(tree.GetFocusedNode(), tree.Nodes()[1]);
}

TEST_F(ControlEdit, ADateEditTakesATypedDate) {
    offered = "2020010";
    auto& edit = Open<TXPTillerDateEdit>(ekDateEdit, 1);
    EXPECT_EQ(edit.GetSideLines(), TSideLines{});
    EXPECT_EQ(edit.EditControl().GetEditText(), "2020-01-01");
    EXPECT_TRUE(edit.EditControl().Focused());
    PressKey(VK_HOME);
    TypeText("20211231");
    Click(other);
    ASSERT_TRUE(WaitUntil([this] { return !editor; }));
    EXPECT_THAT(edits, ElementsAre("1:20211231"));
}

TEST_F(ControlEdit, AButtonEditHandsOnItsInnerText) {
    auto& edit = Open<TXPTillerButtonEditEx>(ekButtonEdit, 2);
    EXPECT_EQ(edit.GetSideLines(), TSideLines{});
    EXPECT_EQ(edit.EditControl().GetText(), "旧2");
    int clicks = 0;
    edit.OnButtonClick = [&](TObject*) { ++clicks; };
    Click(edit.ButtonControl());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(editor);
    edit.EditControl().SetFocus();
    PressKey(VK_END);
    TypeText("新");
    ClickCell(tree, 0, 0);
    ASSERT_TRUE(WaitUntil([this] { return !editor; }));
    EXPECT_THAT(edits, ElementsAre("2:旧2新"));
}

TEST_F(ControlEdit, APasswordEditHandsOnWhatWasTyped) {
    offered = "";
    auto& edit = Open<TXPTilerPassEdit>(ekPassEdit, 0);
    EXPECT_EQ(edit.GetSideLines(), TSideLines{});
    EXPECT_EQ(edit.GetText(), "0");
    TypeText("密码");  // over the text, which the editor selects on entry
    Click(other);
    ASSERT_TRUE(WaitUntil([this] { return !editor; }));
    EXPECT_THAT(edits, ElementsAre("0:密码"));
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

TEST_F(ControlEdit, ADateEditTakesADayPickedInItsCalendar) {
    offered = "2020061";
    auto& edit = Open<TXPTillerDateEdit>(ekDateEdit, 1);
    Click(edit.ButtonControl());
    TXPCalendarForm& calendar = edit.CalendarForm();
    ASSERT_TRUE(WaitUntil([&] { return calendar.GetParent() && calendar.pnlDateArea->Showing(); }));
    // 21 June 2020 is a Sunday in the fourth row, the first being the week of 31 May.
    ASSERT_EQ(calendar.Calendar().Grid()[3][0].Date, EncodeDate(2020, 6, 21));
    TXPTillerGridPanel& grid = *calendar.pnlDateArea;
    const TSize cell = grid.CellSizeAt(0, 0);
    Click(grid, TPoint{grid.Padding().GetLeft() + cell.cx / 2, 3 * cell.cy + cell.cy / 2});
    ASSERT_TRUE(WaitUntil([&] { return !calendar.GetParent(); }));
    ASSERT_TRUE(editor);
    EXPECT_EQ(edit.EditControl().GetEditText(), "2020-06-21");
    Click(other);
    ASSERT_TRUE(WaitUntil([this] { return !editor; }));
    EXPECT_THAT(edits, ElementsAre("1:20200621"));
}

}  // namespace
}  // namespace kv
