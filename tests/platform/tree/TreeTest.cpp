/*
 * Drives the tree control on a real form with simulated mouse and keyboard input, then looks at
 * its selection, ticks, scroll offset and painted pixels. The fixture builds a tree whose rows
 * carry a number in Data, shown as the text of both text columns, so rows can be told apart after
 * sorting. Fill adds rows and lets pending messages run, and the helpers click cells by row and
 * column. Many coordinates follow from the fixed layout of a 20-pixel header, 20-pixel rows and
 * columns 25, 100 and 100 wide, so changing one of these sizes means working out the numbers
 * again.
 */
#include <gmock/gmock.h>

#include "platform/rtl/Format.h"
#include "tests/support/Trees.h"

namespace kv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kRowHeight = 20;
// Given to the tree as its selection colour, so a selected cell can be recognised by a single
// pixel.
constexpr TColor kSelection = Rgb(225, 246, 255);

/// A fixed check column and two columns of text; ten rows fit.
class Tree : public FormTest {
protected:
    Tree() {
        // Without a border the whole height of 220 is usable: 20 for the header and 200 for ten
        // rows.
        tree.SetBorderStyle(bsNone);
        tree.SetDefaultNodeHeight(kRowHeight);
        tree.Colors.FocusedSelectionColor = kSelection;
        tree.TreeOptions = {{toAutoSort},
                            {toCheckSupport},
                            {toHideFocusRect},
                            {toDisableDrawSelection, toExtendedFocus, toFullRowSelect, toMultiSelect}};
        columns.Add("", 25, taCenter).SetOption(coFixed, true);
        columns.Add("编码", 100);
        columns.Add("名称", 100);
        tree.OnInitNode = [](auto* sender, auto* node) { sender->SetCheckType(node, ctCheckBox); };
        tree.OnGetText = [](auto*, TVirtualNode* node, int column, auto, String& text) {
            if (column > 0) text = IntToStr(node->Data);
        };
        tree.OnChange = [this](auto...) { ++changes; };
    }

    // Numbers start at 0 on every call and earlier rows stay, so a second call adds to them.
    void Fill(int rows) {
        for (int row = 0; row < rows; ++row) tree.AddChild(nullptr, row);
        Pump();
    }

    // Messages run first, so that a pending change of the bars has taken effect. With two styles
    // combined the answer is true if either bar shows, so a false answer means there is none.
    bool HasBar(LONG style) { return Pump(), (GetWindowLongW(tree.Handle(), GWL_STYLE) & style) != 0; }

    /// The first and the last x at which the rectangle shows anything but white.
    std::pair<int, int> InkIn(const TRect& rect) {
        TBitmap picture{tree.ClientWidth(), tree.ClientHeight()};
        // Paints into a bitmap of its own, so a changed text shows in the next call without
        // waiting for the window to repaint.
        tree.PaintTo(picture.Canvas().Handle());
        // Stays at -1, -1 if the rectangle is entirely white.
        std::pair ink{-1, -1};
        for (int x = rect.Left; x < rect.Right; ++x)
            for (int y = rect.Top; y < rect.Bottom; ++y)
                if (picture.Canvas().GetPixel(x, y) != clWhite) ink = {ink.first < 0 ? x : ink.first, x};
        return ink;
    }

    TVirtualStringTree& tree = Add<TVirtualStringTree>(Bounds(10, 10, 300, 11 * kRowHeight));
    TVirtualTreeColumns& columns = tree.Header().Columns();
    int changes = 0;
};

TEST_F(Tree, ClicksSelectAsInAWindowsList) {
    Fill(8);
    // Shift selects from the last row clicked without it. So after 2, Shift on 4 and then on 1
    // gives 2 to 4 and then 1 to 2. Ctrl on 5 adds that row and makes it the new start, from which
    // Ctrl with Shift adds 5 to 7 and keeps the rest.
    const struct {
        int Row;
        TShiftState Shift;
        TIntegerDynArray Selected;
    } steps[] = {{2, {}, {2}},
                 {4, {ssShift}, {2, 3, 4}},
                 {1, {ssShift}, {1, 2}},
                 {5, {ssCtrl}, {1, 2, 5}},
                 {7, {ssCtrl, ssShift}, {1, 2, 5, 6, 7}},
                 {2, {ssCtrl}, {1, 5, 6, 7}},
                 {6, {}, {6}}};
    for (const auto& [row, shift, selected] : steps) {
        ClickCell(tree, row, 1, shift);
        EXPECT_EQ(SelectedRowNumbers(tree), selected) << row;
    }
    // Seven clicks, seven changes: replacing a whole range is still reported once.
    EXPECT_EQ(changes, std::ssize(steps));
    // The click was in column 1, but column 2 is coloured too, as the full row is selected.
    EXPECT_EQ(PixelAt(tree, CellCenter(tree, 6, 2)), kSelection);

    // Eight rows end at y = 180, so a click five pixels above the bottom hits empty space and
    // clears the selection.
    Click(tree, TPoint{50, tree.ClientHeight() - 5});
    EXPECT_THAT(SelectedRowNumbers(tree), IsEmpty());
}

TEST_F(Tree, SingleSelectionKeepsOneRow) {
    tree.TreeOptions.SelectionOptions.Exclude(toMultiSelect);
    Fill(5);
    ClickCell(tree, 0, 1);
    // Ctrl would add a row if several were allowed. Here it just moves the selection, Shift+Down
    // moves it on to 3, and Ctrl+A changes nothing.
    ClickCell(tree, 2, 1, {ssCtrl});
    PressKey(VK_DOWN, {ssShift});
    PressKey('A', {ssCtrl});
    EXPECT_THAT(SelectedRowNumbers(tree), ElementsAre(3));
    // Selecting from code also replaces the selected row instead of adding one.
    tree.SetSelected(tree.GetFirst(), true);
    EXPECT_THAT(SelectedRowNumbers(tree), ElementsAre(0));
}

TEST_F(Tree, DraggingSelectsUnlessDisabled) {
    Fill(5);
    for (const TIntegerDynArray& selected : {TIntegerDynArray{1}, {1, 2, 3}}) {
        // Resets the selection to a row outside the drag, so neither round can profit from the one
        // before.
        ClickCell(tree, 4, 1);
        MoveMouse(tree, CellCenter(tree, 1, 1));
        PressMouse();
        MoveMouse(tree, CellCenter(tree, 3, 1));
        ReleaseMouse();
        EXPECT_EQ(SelectedRowNumbers(tree), selected);
        // Only after the first round is drawing a selection allowed, so the same movement selects
        // just row 1 and then rows 1 to 3.
        tree.TreeOptions.SelectionOptions.Exclude(toDisableDrawSelection);
    }
}

TEST_F(Tree, KeysMoveTheSelectionAndKeepItInView) {
    Fill(100);
    tree.SetFocus();
    // The key, the selected row and the first visible row. A page moves by nine rows, one less
    // than fit: from 9 to 18, with row 9 now at the top. Page Up from 19 first goes to the top
    // visible row, 10, and then to 10 - 9 = 1.
    const struct {
        WORD Key;
        int Row, TopRow;
    } steps[] = {{VK_DOWN, 0, 0},   {VK_UP, 0, 0},      {VK_NEXT, 9, 0},  {VK_NEXT, 18, 9},
                 {VK_DOWN, 19, 10}, {VK_PRIOR, 10, 10}, {VK_PRIOR, 1, 1}, {VK_END, 99, 90},
                 {VK_NEXT, 99, 90}, {VK_HOME, 0, 0},    {VK_PRIOR, 0, 0}};
    for (const auto& [key, row, topRow] : steps) {
        PressKey(key);
        EXPECT_THAT(SelectedRowNumbers(tree), ElementsAre(row)) << key;
        EXPECT_EQ(tree.GetOffset().Y, topRow * kRowHeight) << key;
    }
    PressKey(VK_DOWN, {ssShift});
    // Ctrl with an arrow moves the focus and leaves the selection alone, so focus and selection
    // differ here.
    PressKey(VK_DOWN, {ssCtrl});
    EXPECT_THAT(SelectedRowNumbers(tree), ElementsAre(0, 1));
    EXPECT_EQ(tree.GetFocusedNode()->Index(), 2);
}

TEST_F(Tree, SelectAllIsOneChange) {
    Fill(1000);
    tree.SetFocus();
    PressKey('A', {ssCtrl});
    // Everything is already selected, so the second time must not count as a change.
    PressKey('A', {ssCtrl});
    EXPECT_EQ(tree.SelectedCount(), 1000);
    EXPECT_EQ(changes, 1);

    // Inside the update a thousand single calls are gathered into one change.
    tree.BeginUpdate();
    for (TVirtualNode* node : tree.Nodes()) tree.SetSelected(node, false);
    tree.EndUpdate();
    EXPECT_EQ(changes, 2);
}

TEST_F(Tree, OnlyTheUsersTicksRaiseEvents) {
    Fill(4);
    TStringDynArray events;
    tree.OnChecked = [&](auto*, TVirtualNode* node) { events.push_back("checked " + IntToStr(node->Data)); };
    tree.OnColumnClick = [&](auto*, int column, auto) { events.push_back("column " + IntToStr(column)); };
    tree.OnClick = [&](auto*) { events.push_back("click"); };
    tree.OnDblClick = [&](auto*) { events.push_back("double"); };

    // Ticking from code is silent, so row 3 is ticked without an entry in the list. The click on
    // the caption adds none either.
    tree.SetCheckState(tree.Nodes()[3], csCheckedNormal);
    ClickCaption(tree, 1);
    ClickCell(tree, 0, 0);
    // Moves the focus from the clicked row 0 to row 1, where the space bar then ticks the box.
    PressKey(VK_DOWN);
    PressKey(VK_SPACE);
    EXPECT_THAT(events, ElementsAre("checked 0", "column 0", "click", "checked 1"));
    EXPECT_THAT(TickedRowNumbers(tree), ElementsAre(0, 1, 3));

    // A double-click on the box leaves row 2 unticked, as it was, and is not reported as a
    // double-click on the tree.
    DoubleClick(tree, CellCenter(tree, 2, 0));
    EXPECT_THAT(TickedRowNumbers(tree), ElementsAre(0, 1, 3));
    EXPECT_THAT(events, testing::Not(testing::Contains("double")));
}

TEST_F(Tree, NodesOutOfViewAreInitialisedOnceAndBeforeAnyWrite) {
    int calls = 0;
    tree.OnInitNode = [&](auto*, TVirtualNode* node) {
        ++calls;
        // Initialising sets the state itself, so if it ran after a write from code it would
        // overwrite it.
        tree.SetCheckState(node, node->Data % 400 == 399 ? csCheckedNormal : csUncheckedNormal);
    };
    for (int row = 0; row < 1000; ++row) tree.AddChild(nullptr, row);
    // 1000 % 400 is 200, so initialising unticks this node. The tick survives only if the node is
    // initialised before the write.
    tree.SetCheckState(tree.AddChild(nullptr, 1000), csCheckedNormal);
    TIntegerDynArray ticked;
    // The search must initialise nodes that were never shown, or it would miss 399 and 799.
    for (auto* node = tree.GetFirstChecked(); node; node = tree.GetNextChecked(node))
        ticked.push_back(node->Index());
    Pump();
    EXPECT_THAT(ticked, ElementsAre(399, 799, 1000));
    // One call for each of the 1001 nodes, although they were searched first and then painted.
    EXPECT_EQ(calls, 1001);
}

TEST_F(Tree, SortingIsStableAndMarksStayWithTheirRows) {
    for (const int value : {21, 12, 23, 11}) tree.AddChild(nullptr, value);
    tree.OnCompareNodes = [](auto*, auto* first, auto* second, int, int& result) {
        // Compares the tens alone, so 21 and 23 are equal, as are 12 and 11. Equal rows must stay
        // in the order they were added.
        result = static_cast<int>(first->Data / 10 - second->Data / 10);
    };
    tree.SetSelected(tree.Nodes()[0], true);
    tree.SetCheckState(tree.Nodes()[3], csCheckedNormal);

    tree.Header().SetSortColumn(1);
    EXPECT_THAT(ColumnTexts(tree, 1), ElementsAre("12", "11", "21", "23"));
    // The selected 21 moves from row 0 to row 2 and the ticked 11 from row 3 to row 1.
    EXPECT_THAT(SelectedRowNumbers(tree), ElementsAre(2));
    EXPECT_THAT(TickedRowNumbers(tree), ElementsAre(1));
    tree.Header().SetSortDirection(sdDescending);
    // With automatic sorting the new row goes straight to its place at the top. Descending order
    // does not turn equal rows round: 21 still comes before 23.
    tree.AddChild(nullptr, 30);
    EXPECT_THAT(ColumnTexts(tree, 1), ElementsAre("30", "21", "23", "12", "11"));

    tree.OnCompareNodes = [calls = 0](auto*, auto*, auto*, int, int& result) mutable {
        // Sets the answer on each call and throws on the fourth. Sorting five rows takes at least
        // four comparisons, so the sort is sure to be broken off, and the old order must remain.
        if (result = -1; ++calls == 4) throw Exception{"no row"};
    };
    EXPECT_THROW(tree.Header().SetSortDirection(sdAscending), Exception);
    EXPECT_THAT(ColumnTexts(tree, 1), ElementsAre("30", "21", "23", "12", "11"));
}

TEST_F(Tree, ParentsOpenAndClose) {
    columns[0].SetWidth(80);
    TVirtualNode* parent = tree.AddChild(nullptr, 0);
    TVirtualNode* child = tree.AddChild(parent, 1);
    TVirtualNode* last = tree.AddChild(nullptr, 2);
    // The button lies in the first row, which starts below the header at y = 20. The other point
    // lies in the second visible row, whichever node that is at the time.
    const TPoint button{8, kRowHeight + 10}, secondRow{120, 2 * kRowHeight + 10};
    // A parent starts closed, so its child is not the second visible row.
    EXPECT_EQ(tree.GetNodeAt(secondRow), last);
    tree.SelectAll(true);
    // The hidden child keeps number 1 but is not selected.
    EXPECT_THAT(SelectedRowNumbers(tree), ElementsAre(0, 2));

    Click(tree, button);
    Click(tree, secondRow);
    EXPECT_EQ(tree.GetFirstSelected(), child);
    // The first Left goes from the child to its parent, the second closes the parent.
    PressKey(VK_LEFT);
    PressKey(VK_LEFT);
    EXPECT_EQ(tree.GetFocusedNode(), parent);
    EXPECT_EQ(tree.GetNodeAt(secondRow), last);
    PressKey(VK_RIGHT);
    EXPECT_EQ(tree.GetNodeAt(secondRow), child);
}

TEST_F(Tree, ScrollBarsComeAndGoWithTheContents) {
    Fill(10);
    EXPECT_FALSE(HasBar(WS_VSCROLL | WS_HSCROLL));
    // The columns now need 25 + 100 + 400 = 525 of 300 pixels. The horizontal bar takes height
    // from the ten rows that just fitted, which calls for the vertical one too.
    columns[2].SetWidth(400);
    EXPECT_TRUE(HasBar(WS_HSCROLL) && HasBar(WS_VSCROLL)) << "the one bar covers the last row";
    tree.Send(WM_HSCROLL, SB_RIGHT);
    Pump();
    EXPECT_EQ(tree.GetColumnBounds(2).Right, tree.ClientWidth());
    EXPECT_EQ(tree.HitTest({12, 30}).Part, hpCheckBox) << "the fixed column stays";

    columns[2].SetOption(coVisible, false);
    EXPECT_FALSE(HasBar(WS_VSCROLL | WS_HSCROLL));
    // With nothing left to scroll the offset must return to zero, or the contents would stay
    // shifted with no bar to bring them back.
    EXPECT_EQ(tree.GetOffset(), TPoint{});

    columns[2].SetOption(coVisible, true);
    tree.ScrollBarOptions.ScrollBars = ssVertical;
    // Together with the first ten this makes 100 rows.
    Fill(90);
    EXPECT_FALSE(HasBar(WS_HSCROLL));
    EXPECT_EQ(tree.GetColumnBounds(2).Right, tree.ClientWidth());
    ClickCell(tree, 0, 1);
    TurnWheel(-2);
    // Two steps of the wheel move three rows each.
    EXPECT_EQ(tree.GetOffset().Y, 6 * kRowHeight);
    tree.Clear();
    EXPECT_FALSE(HasBar(WS_VSCROLL));
}

TEST_F(Tree, DraggingADividerResizesAndDoesNotClick) {
    TIntegerDynArray clicked;
    tree.OnHeaderClick = [&](auto&, int column, auto...) { clicked.push_back(column); };
    columns[1].SetMinWidth(40);
    // Column 1 ends at 25 + 100 = 125, so this point grabs its divider.
    MoveMouse(tree, TPoint{124, 10});
    PressMouse();
    // The movement of -122 would make the width negative; the minimum of 40 holds it.
    MoveMouse(tree, TPoint{2, 10});
    EXPECT_EQ(columns[1].GetWidth(), 40);
    // The width follows from where the drag began, 100 + (154 - 124) = 130, and not from the
    // clamped 40. The point is below the header, so the drag must go on outside it.
    MoveMouse(tree, TPoint{154, 60});
    ReleaseMouse();
    EXPECT_EQ(columns[1].GetWidth(), 130);

    columns[2].SetOption(coAllowClick, false);
    ClickCaption(tree, 2);
    DoubleClick(tree, CaptionCenter(tree, 1));
    // Both entries come from the double-click. The drag and the column that refuses clicks add
    // none.
    EXPECT_THAT(clicked, ElementsAre(1, 1));
}

TEST_F(Tree, TheOwnerChoosesTheCursorOverTheRows) {
    Fill(3);
    tree.OnGetCursor = [](auto*, TCursor& cursor) { cursor = crHandPoint; };
    // The handler decides over a row only. In the header the divider at 125 shows the split cursor
    // and a caption the arrow.
    for (const auto& [at, cursor] :
         {std::pair{CellCenter(tree, 1, 1), crHandPoint}, {{125, 10}, crHSplit}, {{70, 10}, crArrow}}) {
        MoveMouse(tree, at);
        EXPECT_EQ(GetCursor(), CursorHandle(cursor));
    }
}

TEST_F(Tree, CellsAreAlignedCutAndDecorated) {
    String shown;
    // Reads the text by reference at each painting, so assigning to shown is enough to change the
    // cell.
    tree.OnGetText = [&](auto*, auto*, int column, auto, String& text) { text = column == 1 ? shown : ""; };
    Fill(1);
    const TRect cell = tree.GetDisplayRect(tree.GetFirst(), 1);
    // The ink is 13 pixels wide, which leaves 6 on either side of the 25.
    EXPECT_EQ(InkIn(tree.GetDisplayRect(tree.GetFirst(), 0)), std::pair(6, 18)) << "the box is centred";

    // Thirteen wide characters do not fit into 100 pixels, so the text is cut and ends in dots.
    shown = "一二三四五六七八九十一二三";
    const int cutAt = InkIn(cell).second;
    EXPECT_LT(cutAt, cell.Right - 1);
    // The last four columns of ink are empty in the upper half of the row, as they would not be
    // under a character.
    EXPECT_EQ(InkIn({cutAt - 3, cell.Top, cutAt + 1, cell.Top + kRowHeight / 2}).first, -1) << "dots lie low";

    columns[1].SetAlignment(taRightJustify);
    shown = "0.00";
    const int flush = InkIn(cell).second;
    EXPECT_GT(flush, cell.Right - 10);
    // Spaces at the end count towards the width, so they push the digits away from the right edge.
    shown = "0.00      ";
    EXPECT_LT(InkIn(cell).second, flush - 10);

    TBitmap icon{16, 16};
    icon.Canvas().FillRect({0, 0, 16, 16}, clRed);
    tree.Images = form->Create<TImageList>();
    tree.Images->Add(icon);
    // Column 2 gets the first image, and -1 means none for the others.
    tree.OnGetImageIndex = [](auto*, auto*, int column, int& index) { index = column == 2 ? 0 : -1; };
    tree.TreeOptions.PaintOptions += {toShowHorzGridLines, toShowVertGridLines};
    tree.Colors.GridLineColor = clBlue;
    tree.Invalidate();
    EXPECT_EQ(PixelAt(tree, {cell.Right + 10, cell.Top + 10}), clRed);
    // Grid lines take the last pixel of the cell, on the right and at the bottom.
    EXPECT_EQ(PixelAt(tree, {cell.Right - 1, cell.Top + 10}), clBlue);
    EXPECT_EQ(PixelAt(tree, {cell.Left + 2, cell.Bottom - 1}), clBlue);
}

TEST_F(Tree, HandlersMayClearOrFreeTheTree) {
    Fill(3);
    // Empties the tree while it is still handling the click, so the click must not go on using the
    // node it hit. The key after it meets a tree without rows.
    tree.OnChange = [&](auto...) { tree.Clear(); };
    ClickCell(tree, 1, 1);
    PressKey(VK_DOWN);
    EXPECT_EQ(tree.GetFocusedNode(), nullptr);

    Fill(3);
    const Weak<TVirtualStringTree> alive{&tree};
    // Frees the tree from inside its own click. The fixture's reference to it is dangling
    // afterwards, so nothing but the weak pointer may be used.
    tree.OnColumnClick = [&](auto...) { tree.Free(); };
    ClickCell(tree, 1, 0);
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace kv
