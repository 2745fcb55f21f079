#include <gmock/gmock.h>

#include "framework/list/f_doohckeyForGoodsTaxCode.h"
#include "platform/rtl/Format.h"
#include "tests/support/Trees.h"

namespace kv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr TVSTColumnInfo kColumns[] = {
    {.Width = 25, .Alignment = taCenter, .Fixed = true},
    {.Text = "  编码", .Width = 100},
    {.Text = "名称", .Width = 100},
    {.Width = 0, .Visible = false},
};

class Skinner : public FormTest {
protected:
    Skinner() {
        tree.TreeOptions.MiscOptions.Include(toCheckSupport);
        tree.TreeOptions.SelectionOptions.Include(toMultiSelect);
        tree.OnInitNode = [](auto* sender, auto* node) { sender->SetCheckType(node, ctTriStateCheckBox); };
        tree.OnGetText = [](auto*, auto* node, int column, auto, String& text) {
            if (column > 0) text = IntToStr(column == 1 ? node->Data : node->Data % 10);
        };
        tree.OnCompareNodes = [](auto* sender, auto* first, auto* second, int column, int& result) {
            result = sender->CellText(first, column).compare(sender->CellText(second, column));
        };
        tree.OnChange = [this](auto...) { ++changes; };
        TDoohckeyMgr::LoadColumns(&tree, kColumns);
        for (const int value : {23, 41, 14, 32}) tree.AddChild(nullptr, value);
    }

    void RightClick(TPoint at) {
        MoveMouse(tree, at);
        PressMouse(mbRight);
        ReleaseMouse(mbRight);
    }

    TVirtualStringTree& tree = Add<TVirtualStringTree>(Bounds(10, 10, 300, 200));
    int changes = 0;
};

TEST_F(Skinner, TicksAndSelectionMirrorEachOther) {
    DoohckeyMgr().Attach(&tree, true, true);
    const auto expectRows = [&](const TIntegerDynArray& rows) {
        EXPECT_EQ(SelectedRowNumbers(tree), rows);
        EXPECT_EQ(TickedRowNumbers(tree), rows);
    };
    tree.SetCheckState(tree.Nodes()[3], csCheckedNormal);
    ClickCell(tree, 0, 1);
    expectRows({0});
    PressKey(VK_DOWN, {ssShift});
    PressKey(VK_DOWN, {ssShift});
    expectRows({0, 1, 2});
    ClickCell(tree, 1, 0);
    ClickCell(tree, 3, 0);
    RightClick(CellCenter(tree, 2, 1));
    expectRows({0, 2, 3});
    RightClick(CellCenter(tree, 1, 1));
    expectRows({1});
    PressKey(VK_SPACE);
    expectRows({});
    EXPECT_EQ(changes, 7);

    tree.TreeOptions.SelectionOptions.Exclude(toMultiSelect);
    ClickCell(tree, 0, 0);
    ClickCell(tree, 2, 0);
    expectRows({2});
}

TEST_F(Skinner, RowsWithoutABoxAreTickedToo) {
    tree.OnInitNode = nullptr;
    tree.Clear();
    tree.AddChild(nullptr);
    DoohckeyMgr().Attach(&tree, true, true);
    tree.SetSelected(tree.GetFirst(), true);
    EXPECT_EQ(tree.GetFirstChecked(), tree.GetFirst());
}

TEST_F(Skinner, InTheSecondRegistryOnlyTicksDriveTheSelection) {
    ForGoodsTaxCode::DoohckeyMgr().Attach(&tree, true, true);
    EXPECT_EQ(DoohckeyMgr().IndexOfTree(&tree), -1);
    ClickCell(tree, 1, 0);
    EXPECT_THAT(SelectedRowNumbers(tree), ElementsAre(1));
    ClickCell(tree, 2, 1);
    EXPECT_THAT(SelectedRowNumbers(tree), ElementsAre(2));
    EXPECT_THAT(TickedRowNumbers(tree), ElementsAre(1));
    EXPECT_EQ(changes, 0);
}

TEST_F(Skinner, CaptionsSortAndEveryClickReachesTheView) {
    TIntegerDynArray clicked;
    tree.OnHeaderClick = [&](auto&, int column, auto...) { clicked.push_back(column); };
    DoohckeyMgr().Attach(&tree, true, true);
    ClickCaption(tree, 0);
    RightClick(CaptionCenter(tree, 1));
    EXPECT_THAT(ColumnTexts(tree, 1), ElementsAre("23", "41", "14", "32"));
    ClickCaption(tree, 1);
    EXPECT_THAT(ColumnTexts(tree, 1), ElementsAre("14", "23", "32", "41"));
    ClickCaption(tree, 1);
    EXPECT_THAT(ColumnTexts(tree, 1), ElementsAre("41", "32", "23", "14"));
    ClickCaption(tree, 2);
    EXPECT_THAT(ColumnTexts(tree, 2), ElementsAre("4", "3", "2", "1")) << "in the direction last used";

    tree.OnCompareNodes = [](auto&&...) { throw Exception{"no row"}; };
    ClickCaption(tree, 2);
    EXPECT_THAT(TakeErrors(), ElementsAre("no row"));
    EXPECT_THAT(clicked, ElementsAre(0, 1, 1, 1, 2, 2));
}

TEST_F(Skinner, PaintsTheHouseLook) {
    tree.SetColor(clYellow);
    tree.Colors.FocusedSelectionColor = clAqua;
    std::vector<TColor> offered;
    tree.OnPaintText = [&](auto*, TCanvas& canvas, TVirtualNode* node, auto...) {
        if (tree.GetSelected(node)) offered.push_back(canvas.Font().GetColor());
    };
    DoohckeyMgr().Attach(&tree, true, true);
    tree.SetSelected(tree.Nodes()[3], true);
    const TColor face = Rgb(233, 238, 241), edge = Rgb(218, 217, 217);
    for (const auto& [at, color] : {std::pair{TPoint{-1, 50}, Rgb(233, 233, 233)},
                                    {{110, 10}, face},
                                    {{280, 10}, face},
                                    {{124, 10}, edge},
                                    {{110, 29}, edge},
                                    {{124, 29}, edge},
                                    {{25, 29}, face},
                                    {{110, 45}, clYellow},
                                    {{110, 75}, clWhite},
                                    {{110, 135}, clAqua}})
        EXPECT_EQ(PixelAt(tree, at), color) << at.X << ", " << at.Y;
    EXPECT_THAT(offered, testing::AllOf(testing::Not(IsEmpty()), testing::Each(clHighlightText)));

    ClickCaption(tree, 1);
    EXPECT_EQ(PixelAt(tree, {110, 45}), clWhite);
    EXPECT_NE(PixelAt(tree, {75, 4}), face) << "the sorted column is marked";
    ClickCaption(tree, 2);
    EXPECT_EQ(PixelAt(tree, {110, 45}), clYellow);
    EXPECT_EQ(PixelAt(tree, {75, 4}), face);
}

TEST_F(Skinner, AttachingAgainChainsNothingAndDetachingRestores) {
    TDoohckeyMgr mgr{TTickRule::FollowSelection};
    mgr.Detach(&tree);
    mgr.Attach(&tree, true, true);
    mgr.Attach(&tree, false, false);
    tree.SelectAll(true);
    EXPECT_THAT(TickedRowNumbers(tree), ElementsAre(0, 1, 2, 3));

    mgr.Detach(&tree);
    tree.ClearSelection();
    EXPECT_THAT(TickedRowNumbers(tree), ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(tree.OnHeaderClick);

    mgr.Attach(&tree, true, true);
    TVirtualStringTree* gone = &tree;
    gone->Free();
    EXPECT_EQ(mgr.IndexOfTree(gone), -1);
}

}  // namespace
}  // namespace kv
