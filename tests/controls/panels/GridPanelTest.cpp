/*
 * A grid panel is driven through its collections, and its occupancy is compared with small text
 * pictures such as "AAB/C..". Build turns a picture into tracks and controls through Put and
 * SetSpan, and Picture reads the grid back by asking for the control at each cell. Both take an
 * axis, so one table of cases can check columns and rows alike. Later tests look at pixel bounds,
 * ownership, loading and drawing.
 */
#include "controls/base/KvGraphicControl.h"
#include "controls/panels/XPTillerGridPanel.h"
#include "tests/support/Desktop.h"

namespace kv {
namespace {

// An empty result means that nothing was thrown. Exceptions of other types pass through and fail
// the test.
String ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const EGridPanelException& error) {
        return error.Message();
    }
    return "";
}

constexpr char kFixedSize[] = "Cannot add columns or rows while expand style is fixed size";

class GridPanel : public FormTest {
protected:
    // A line along the vertical axis is a column, whose cells are counted by the rows.
    TCellCollection& Tracks(TAxis axis) {
        return axis.Vertical ? grid.RowCollection() : grid.ColumnCollection();
    }

    void SetTracks(TAxis axis, int count) {
        // The shares add up to 100 only after the last Add, so clearing and refilling count as one
        // change.
        const auto update = UpdateScope(Tracks(axis));
        Tracks(axis).Clear();
        for (int i = 0; i < count; ++i) Tracks(axis).Add().SetValue(100.0 / count);
    }

    // A coordinate of -1 leaves the choice of column or row to the grid.
    TKvGraphicControl& Put(char name, TPoint cell = {-1, -1}) {
        auto& control = *form->Create<TKvGraphicControl>();
        // Picture reads the letter back from here.
        control.Tag = name;
        control.SetBounds(0, 0, 20, 10);
        // Comes before SetParent: a child that has no item yet is given one by the grid, and the
        // wished cell would be lost.
        items.AddControl(&control, cell.X, cell.Y);
        control.SetParent(&grid);
        return control;
    }

    void SetSpan(int item, TAxis axis, int span) {
        axis.Vertical ? items[item].SetRowSpan(span) : items[item].SetColumnSpan(span);
    }

    // A picture lists the lines along `axis`, such as "AAB/C..", with a letter for each control.
    void Build(TAxis axis, StringView picture) {
        // Controls go first, so that none stands in a track that is about to be cleared.
        items.Clear();
        // Without a '/' find gives npos, and the whole picture is one line.
        const int length = static_cast<int>(std::min(picture.find('/'), picture.size()));
        SetTracks(axis, length);
        // One more character stands for the '/' that the last line lacks: "AAB/C.." gives (7 + 1)
        // / (3 + 1) = 2 lines. An empty picture has no track along the axis and one across.
        SetTracks(axis.Across(), static_cast<int>(picture.size() + 1) / (length + 1));
        for (int i = 0; i < std::ssize(picture); ++i) {
            // Both '.' and '/' sort before 'A'.
            if (picture[i] < 'A') continue;
            // A repeated letter widens the latest item by one. The '/' in between keeps equal
            // letters of two lines from being joined.
            if (i > 0 && picture[i] == picture[i - 1])
                SetSpan(items.Count() - 1, axis, axis.Of(items[items.Count() - 1].Place().Span) + 1);
            else
                Put(picture[i], axis.Point(i % (length + 1), i / (length + 1)));
        }
    }

    String Picture(TAxis axis = kHorizontal) {
        String picture;
        for (int line = 0; line < Tracks(axis.Across()).Count(); ++line) {
            if (line > 0) picture += '/';
            for (int along = 0; along < Tracks(axis).Count(); ++along) {
                // A control that spans several cells answers for all of them, so its letter is
                // repeated.
                const TPoint cell = axis.Point(along, line);
                const TControl* control = items.ControlAtCell(cell.X, cell.Y);
                picture += control ? static_cast<char>(control->Tag) : '.';
            }
        }
        return picture;
    }

    TXPTillerGridPanel& grid = Add<TXPTillerGridPanel>(Bounds(20, 20, 200, 100));
    TControlCollection& items = grid.ControlCollection();
};

TEST_F(GridPanel, GivesANewControlAFreeCell) {
    const struct {
        const char* Before;
        TExpandStyle Style;
        // A wished cell is used if it is free. With only a column given, a row is looked for in
        // it, and if that column is full, any free cell is taken before the grid grows: "A./B."
        // with column 0 gives "AX/B.".
        TPoint Wanted;
        const char* After;
    } cases[] = {
        {"A./..", emAddRows, {-1, -1}, "AX/.."},
        {"A./..", emAddRows, {0, -1}, "A./X."},
        {"../A.", emAddRows, {-1, 1}, "../AX"},
        {"A./B.", emAddRows, {0, -1}, "AX/B."},
        {"../..", emAddRows, {1, 1}, "../.X"},
        {"../.A", emAddRows, {1, 1}, "X./.A"},
        {"AA/B.", emFixedSize, {-1, -1}, "AA/BX"},
        {"AB/CD", emAddRows, {-1, -1}, "AB/CD/X."},
        {"AB/CD", emAddRows, {1, -1}, "AB/CD/.X"},
        {"AB/CD", emAddColumns, {-1, -1}, "ABX/CD."},
        {"", emAddRows, {-1, -1}, "X"},
    };
    for (const auto& [before, style, wanted, after] : cases) {
        Build(kHorizontal, before);
        grid.ExpandStyle = style;
        Put('X', wanted);
        EXPECT_EQ(Picture(), after) << before;
    }
}

TEST_F(GridPanel, MakesRoomForASpanAlongEitherAxis) {
    // Along lengthens the lines that the span runs in, Across adds further lines, and Fixed must
    // manage with the cells there are.
    enum Growth { Along, Across, Fixed };
    const struct {
        const char* Before;
        Growth Grows;
        int Item, Span;
        // Taking a span back need not restore the start: "ABB." grows to "AAABB", and then the
        // added track goes but B stays where it was pushed, as "A.BB".
        const char *After, *Undone;
    } cases[] = {
        {"A.B", Fixed, 0, 2, "AAB", "A.B"},
        {"AB.", Fixed, 0, 2, "AAB", "AB."},
        {"AB/C.", Along, 0, 2, "AAB/C..", "AB/C."},
        {"ABC", Along, 0, 2, "AABC", "ABC"},
        {"ABB.", Along, 0, 3, "AAABB", "A.BB"},
        {"ABB", Along, 0, 2, "AABB", "A.BB"},
        {"ABBC", Along, 0, 2, "AABBC", "ABBC"},
        {"ABBB.", Along, 0, 2, "AABBB", "ABBB."},
        {"AB/..", Across, 0, 2, "AA/B.", "AB/.."},
        {"AB/CD/..", Across, 0, 2, "AA/BC/D.", "AB/CD/.."},
        {"AB/C./..", Across, 1, 2, "A./BB/C.", "A./BC/.."},
        {"ABB/...", Across, 0, 2, "AA./BB.", "ABB/..."},
        {"..A./B...", Across, 0, 3, "..../AAAB", "..../AB.."},
        {".A.", Across, 0, 3, ".../AAA", ".../A.."},
        {".A.", Across, 0, 5, ".../.AA", ".../.A."},
        {"AC.B.", Across, 2, 4, "AC.../.BBBB", "AC.../.B..."},
        {"AB/..", Across, 0, 3, "AB/..", "AB/.."},
    };
    for (const auto& [before, grows, item, span, after, undone] : cases) {
        for (const TAxis axis : kBothAxes) {
            Build(axis, before);
            // Rows are added when the span is vertical and grows along itself, or is horizontal
            // and grows across. The other two combinations add columns.
            const bool rows = axis.Vertical == (grows == Along);
            grid.ExpandStyle = grows == Fixed ? emFixedSize : rows ? emAddRows : emAddColumns;
            SetSpan(item, axis, span);
            EXPECT_EQ(Picture(axis), after) << before << axis.Vertical;
            SetSpan(item, axis, 1);
            EXPECT_EQ(Picture(axis), undone) << before << axis.Vertical;
        }
    }
}

TEST_F(GridPanel, KeepsItsPlainStepsWhereMakingRoomWouldStackControlsAnyway) {
    for (const TAxis axis : kBothAxes) {
        Build(axis, "C./AA/.B");
        // Only further lines may be added, so no line gets longer than its two cells.
        grid.ExpandStyle = axis.Vertical ? emAddColumns : emAddRows;
        // Moving A on out of C's way would put it on B.
        SetSpan(0, axis.Across(), 2);
        EXPECT_EQ(Picture(axis), "C./CA/.B") << axis.Vertical;
        // A span longer than its line is taken even here, where giving it up would leave C on A.
        SetSpan(1, axis, 3);
        EXPECT_EQ(Picture(axis), "C./CA/../B.") << axis.Vertical;
    }
}

TEST_F(GridPanel, AddsAndDropsARowForWhatFlowsOver) {
    Build(kHorizontal, "AB/CD");
    items[0].SetColumnSpan(2);
    EXPECT_EQ(Picture(), "AA/BC/D.");
    // The added row sizes itself by its content, unlike the percentage rows that Build makes.
    EXPECT_EQ(grid.RowCollection().GetItemAttr(1, 2), "Auto");
    items[0].SetColumnSpan(1);
    EXPECT_EQ(Picture(), "AB/CD");

    // A row for each control that flows past the last one, though both fit in one.
    Build(kHorizontal, "ABC.");
    items[0].SetColumnSpan(4);
    EXPECT_EQ(Picture(), "AAAA/BC../....");
    items[0].SetColumnSpan(1);
    EXPECT_EQ(Picture(), "ABC.");
}

TEST_F(GridPanel, RefusesWithoutChangingAnything) {
    Build(kHorizontal, "AB/CD");
    grid.ExpandStyle = emFixedSize;
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { items[0].SetRowSpan(0); }, "'0' is not a valid span"},
        {[&] { items[0].SetControl(&grid); }, "ControlItem.Control cannot be set to owning GridPanel"},
        {[&] { items[0].SetColumn(2); }, "Column index, 2, out of bounds"},
        {[&] { grid.RowIsEmpty(-1); }, "Row index, -1, out of bounds"},
        {[&] { Put('X'); }, kFixedSize},
        {[&] { items[0].SetColumnSpan(2); }, kFixedSize},
        {[&] { grid.RowCollection().Delete(1); }, "Cannot delete a row that contains controls"},
        {[&] { grid.ColumnCollection().Delete(0); }, "Cannot delete a column that contains controls"},
    };
    for (const auto& [action, error] : cases) {
        // A refusal has to come before any change, so the picture and the four items are compared
        // after each action, including the one that tried to add a fifth.
        EXPECT_EQ(ErrorOf(action), error);
        EXPECT_EQ(Picture(), "AB/CD") << error;
        EXPECT_EQ(items.Count(), 4);
    }
    // Moving onto a taken cell swaps the two controls.
    items[0].SetColumn(1);
    EXPECT_EQ(Picture(), "BA/CD");
    // The cell starts at 100, and centring adds (100 - 20) / 2 = 40 across and (50 - 10) / 2 = 20
    // down.
    EXPECT_EQ(items[0].GetControl()->BoundsRect(), Bounds(140, 20, 20, 10));
}

TEST_F(GridPanel, FreesAControlWithItsItemButNotTheOtherWayRound) {
    const Weak<TControl> removed = &Put('A'), deleted = &Put('B');
    // Freeing C and moving A to the form both take their items away, so B's is the only one left.
    Put('C').Free();
    removed->SetParent(form.get());
    ASSERT_EQ(items.Count(), 1);
    // Deleting the item frees B, while A, already moved elsewhere, lives on.
    items.Delete(0);
    EXPECT_TRUE(removed && !deleted);

    const Weak<TControl> orphan = &Put('D');
    // The form created D, so D survives the grid. From here on the members grid and items must not
    // be used.
    grid.Free();
    EXPECT_TRUE(orphan);
}

TEST_F(GridPanel, ArrangesItsChildren) {
    grid.SetGridSpace(4);
    grid.Padding().SetSides(6, 6, 0, 0);
    auto& wide = Add<TXPTillerPanel>({}, &grid);
    wide.Margins().SetSides(1, 2, 3, 4);
    wide.SetAlign(alClient);
    items[0].SetColumnSpan(2);
    auto& centred = Add<TXPTillerPanel>(Bounds(0, 0, 15, 15), &grid);
    // After padding and gap each column has (200 - 6 - 4) / 2 = 95. The span adds up both columns
    // without the gap between them, which gives 190.
    EXPECT_EQ(items[0].CellRect(), Bounds(6, 6, 190, 45));
    EXPECT_EQ(wide.BoundsRect(), Bounds(7, 8, 186, 39));
    // The second row begins at 6 + 45 + 4 = 55, and centring adds (45 - 15) / 2 = 15.
    EXPECT_EQ(centred.BoundsRect(), Bounds(46, 70, 15, 15));
    grid.SetWidth(300);
    EXPECT_EQ(wide.GetWidth(), 286);
    EXPECT_EQ(centred.BoundsRect(), Bounds(71, 70, 15, 15));
}

TEST_F(GridPanel, SizesAnAutomaticTrackByItsLargestControl) {
    grid.ColumnCollection()[0].SetSizeStyle(ssAuto);
    EXPECT_EQ(grid.CellSizeAt(0, 0).cx, 0);
    Put('A', {0, 0});
    Put('B', {0, 1}).SetWidth(35);
    EXPECT_EQ(grid.CellSizeAt(0, 0).cx, 35);
    // The percentage column gets what the automatic one leaves: 200 - 35.
    EXPECT_EQ(grid.CellSizeAt(1, 0).cx, 165);
}

TEST_F(GridPanel, TakesALayoutAsItIsWritten) {
    form->Load([this] {
        auto& loaded = Add<TXPTillerGridPanel>(Bounds(0, 200, 200, 100));
        loaded.ColumnCollection().Clear();
        for (const double share : {25, 75}) loaded.ColumnCollection().Add().SetValue(share);
        TControlItem& item = loaded.ControlCollection().Add();
        item.SetControl(&Add<TKvGraphicControl>(Bounds(0, 0, 20, 10), &loaded));
        item.SetColumn(1);
    });
    const auto& loaded = dynamic_cast<TXPTillerGridPanel&>(*form->Controls().back());
    // A quarter of 200 puts the second column at 50. The control sits in the top left corner of
    // its cell here instead of being centred.
    EXPECT_EQ(loaded.ControlCollection()[0].GetControl()->BoundsRect(), Bounds(50, 0, 20, 10));

    grid.SetColumnCollection(loaded.ColumnCollection());
    EXPECT_EQ(grid.CellSizeAt(1, 1), (TSize{150, 50}));
    EXPECT_EQ(grid.ColumnCollection().GetItemAttr(0, 1), "Column1");
    EXPECT_EQ(grid.ColumnCollection().GetItemAttr(2, 1), "75.00%");
}

TEST_F(GridPanel, FindsTracksWithoutRegardToThePadding) {
    grid.SetGridSpace(4);
    grid.Padding().SetLeft(6);
    // Both columns are 95 wide: 0 to 94 is the first, 95 to 98 the gap, and the second starts at
    // 99, although the cells are drawn 6 further right.
    EXPECT_EQ(grid.ColumnAtPoint({2, 5}), &grid.ColumnCollection()[0]);
    EXPECT_EQ(grid.ColumnAtPoint({96, 5}), nullptr);
    EXPECT_EQ(grid.ColumnAtPoint({99, 5}), &grid.ColumnCollection()[1]);
    EXPECT_EQ(grid.ColumnAtPoint({99, 100}), nullptr);
    EXPECT_EQ(grid.RowAtPoint({5, 52}), &grid.RowCollection()[1]);
}

TEST_F(GridPanel, LetsItsOwnerDrawTheCellsInWhichNoControlBegins) {
    // A covers (1, 0) but begins at (0, 0), so the handlers are called for (1, 0) and for the
    // empty (0, 1), and not where A and B begin.
    Build(kHorizontal, "AA/.B");
    grid.SetBorderWidth(3);
    grid.SetColor(clWhite);
    grid.SetGridSpace(4);
    grid.SetGridLineShow(true);
    grid.SetGridLineColor(clBlue);
    grid.OnBeforeDrawGridCell = [](TCanvas& canvas, const TRect& rect, int, int, bool&) {
        canvas.FillRect(rect, clRed);
    };
    grid.OnAfterDrawGridCell = [](TCanvas& canvas, const TRect& rect, int column, int row) {
        // Stores the cell's indices in the colour of its first pixel, which shows both which cell
        // was drawn and where it starts.
        canvas.SetPixel(rect.Left, rect.Top, Rgb(column, row, 7));
    };
    // The border leaves 194 by 94, so the cells are 95 by 45 with gaps of 4. The grid lines run
    // through the middle of the gaps, at 97 and 47.
    const std::pair<TPoint, TColor> pixels[] = {
        {{0, 0}, clWhite},   {{99, 0}, Rgb(1, 0, 7)}, {{0, 49}, Rgb(0, 1, 7)}, {{94, 93}, clRed},
        {{96, 60}, clWhite}, {{97, 60}, clBlue},      {{20, 47}, clBlue},      {{150, 90}, clWhite},
    };
    for (const auto& [at, color] : pixels) EXPECT_EQ(PixelAt(grid, at), color) << at.X << "," << at.Y;
}

}  // namespace
}  // namespace kv
