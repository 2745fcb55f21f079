#include <gmock/gmock.h>

#include "controls/edits/XPEditEx.h"
#include "framework/list/EditLinks.h"
#include "platform/rtl/Format.h"
#include "tests/support/Trees.h"

namespace kv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Three rows, of which column 1 is edited, and an edit below them.
class CellEdit : public FormTest {
protected:
    CellEdit() {
        tree.Header().Columns().Add("类型", 100);
        tree.Header().Columns().Add("限额", 120);
        tree.SetDefaultNodeHeight(35);
        for (int row = 0; row < 3; ++row) tree.AddChild(nullptr, row);
        tree.OnClick = [this](auto*) { ++clicks; };
        manager->Attach(&tree);
        manager->SetColumnEditor(1, ekEdit);
        manager->OnCreateEditor = [this](auto*, TVirtualNode* node, int, TWinControl* control, String& text) {
            editor = control;
            text = "旧" + IntToStr(node->Data);
            return offersText;
        };
        manager->OnEdited = [this](auto*, TVirtualNode* node, int, const String& text) {
            edits.push_back(IntToStr(node->Data) + ":" + text);
            Fire(afterEdit);
        };
    }

    TVirtualStringTree& tree = Add<TVirtualStringTree>(Bounds(10, 10, 300, 170));
    TXPTilerEditEx& other = Add<TXPTilerEditEx>(Bounds(10, 190, 100, 24));
    std::optional<TVTColumnEditPropertyManager> manager{std::in_place};
    Weak<TWinControl> editor;
    bool offersText = true;
    std::function<void()> afterEdit;
    TStringDynArray edits;
    int clicks = 0;
};

TEST_F(CellEdit, AClickOpensAnEditorOverTheCell) {
    manager->Attach(&tree);
    manager->SetColumnEditor(1, 9);  // a kind without an editor of its own gets the plain one
    ClickCell(tree, 1, 0);
    EXPECT_FALSE(tree.IsEditing());
    ClickCell(tree, 1, 1);
    ASSERT_TRUE(editor && editor->Focused());
    ASSERT_EQ(typeid(*editor), typeid(TXPTilerEditEx));
    const auto& edit = static_cast<TXPTilerEditEx&>(*editor);
    EXPECT_EQ(edit.GetSideLines(), TSideLines{SL_RIGHT});
    EXPECT_FALSE(edit.GetAutoSize());
    EXPECT_EQ(editor->BoundsRect(), tree.GetDisplayRect(tree.Nodes()[1], 1));
    EXPECT_EQ(editor->GetText(), "旧1");
    EXPECT_EQ(clicks, 2);

    offersText = false;
    ClickCell(tree, 2, 1);
    EXPECT_THAT(edits, ElementsAre("1:旧1"));
    EXPECT_EQ(editor->GetText(), "");

    tree.OnEditing = [](auto*, auto*, int, bool& allowed) { allowed = false; };
    ClickCell(tree, 0, 1);
    EXPECT_FALSE(tree.IsEditing());
}

TEST_F(CellEdit, CanBeWorkedWithoutAMouse) {
    bool escaped = false;
    form->OnEscape = [&](auto*) { escaped = true; };
    tree.SetFocus();
    PressKey(VK_F2);
    TypeText("甲");
    PressKey(VK_DOWN);
    PressKey(VK_RETURN);
    TypeText("乙");
    PressKey(VK_RETURN);
    EXPECT_TRUE(tree.Focused());
    EXPECT_FALSE(editor);
    PressKey(VK_F2);
    TypeText("丙");
    PressKey(VK_UP, {ssShift});
    EXPECT_TRUE(tree.IsEditing());
    PressKey(VK_ESCAPE);
    EXPECT_THAT(edits, ElementsAre("0:甲", "1:乙"));
    EXPECT_TRUE(tree.Focused());
    EXPECT_FALSE(tree.IsEditing() || escaped);
}

TEST_F(CellEdit, EveryWayOutKeepsTheTextOnceEvenWithAMessageBox) {
    afterEdit = [] { Make<TForm>()->ShowModal(); };
    const auto window = Make<TForm>();
    const std::pair<const char*, std::function<void()>> exits[] = {
        {"enter", [] { PressKey(VK_RETURN); }},
        {"up", [] { PressKey(VK_UP); }},
        {"tab", [] { PressKey(VK_TAB); }},
        {"back tab", [] { PressKey(VK_TAB, {ssShift}); }},
        {"other control", [&] { Click(other); }},
        {"other cell", [&] { ClickCell(tree, 0, 0); }},
        {"scrolling", [&] { tree.Send(WM_VSCROLL, SB_LINEDOWN); }},
        {"page", [&] { tree.EndEditNode(); }},
        {"other window", [&] { ShowAndWait(*window); }},
    };
    for (const auto& [name, leave] : exits) {
        SCOPED_TRACE(name);
        ClickCell(tree, 1, 1);
        TypeText("新");
        const WhenModal box{[](TForm&) {}};
        leave();
        EXPECT_TRUE(WaitUntil([&] { return !editor; }));
        EXPECT_THAT(std::exchange(edits, {}), ElementsAre("1:新"));
        EXPECT_EQ(GetCapture(), nullptr);
    }
}

TEST_F(CellEdit, TheHandlerMayFailOrClearTheList) {
    afterEdit = [] { throw Exception{"refused"}; };
    ClickCell(tree, 0, 1);
    PressKey(VK_RETURN);
    EXPECT_THAT(TakeErrors(), ElementsAre("refused"));
    EXPECT_FALSE(editor);

    afterEdit = [&] { tree.Clear(); };
    ClickCell(tree, 0, 1);
    PressKey(VK_DOWN);
    EXPECT_FALSE(editor);
}

TEST_F(CellEdit, ClearingOrFreeingDropsAnOpenEdit) {
    ClickCell(tree, 0, 1);
    tree.Clear();
    tree.AddChild(nullptr);
    ClickCell(tree, 0, 1);
    manager.reset();
    ClickCell(tree, 0, 1);
    EXPECT_FALSE(editor);
    EXPECT_THAT(edits, IsEmpty());
    EXPECT_EQ(clicks, 3);
}

TEST_F(CellEdit, TheFormMayGoWhileACellIsOpen) {
    ClickCell(tree, 0, 1);
    form.reset();
    Pump();
    EXPECT_FALSE(editor);
}

TEST_F(CellEdit, ALinkRefusesAnythingButATree) {
    EXPECT_THROW(MakeRef<TEditLink>()->PrepareEdit(form.get(), nullptr, 0), EInvalidCast);
}

}  // namespace
}  // namespace kv
