#include "platform/tree/TreePainter.h"

#include "platform/tree/Glyphs.h"

namespace kv {

namespace {

constexpr int kImageMargin = 4;

}  // namespace

TTreePainter::TTreePainter(TVirtualStringTree& tree, TCanvas& canvas, const TRect& area)
    : tree_{tree},
      header_{tree.Header()},
      canvas_{canvas},
      area_{area},
      rowArea_{tree.RowArea()},
      spans_{tree.Spans()},
      mainColumn_{header_.MainColumn()},
      right_{spans_.empty() ? 0 : spans_.back().Right},
      active_{tree.Focused() || tree.IsEditing()} {}

std::exception_ptr TTreePainter::Paint() {
    if (ClipTo(rowArea_)) {
        Attempt([this] { tree_.Arrange(); });
        FindRows();
        canvas_.FillRect(area_, tree_.GetColor());
        for (const Row& row : rows_) Attempt([&] { EraseRow(row); });
        for (const TColumnSpan& span : spans_) PaintColumn(span);
        ClipTo(rowArea_);
        for (const Row& row : rows_) PaintRowEdges(row);
    }
    for (const TColumnSpan& span : spans_) Attempt([&] { PaintHeaderCell(span); });
    Attempt([this] { PaintHeaderCell({NoColumn, right_, rowArea_.Right, right_}); });
    ClipTo(area_);
    return failure_;
}

template <class Action>
void TTreePainter::Attempt(Action&& action) {
    try {
        action();
    } catch (...) {
        if (!failure_) failure_ = std::current_exception();
    }
}

bool TTreePainter::ClipTo(const TRect& rect) {
    const TRect clip = rect.Intersection(area_);
    if (clip.IsEmpty()) return false;
    const HDC dc = canvas_.Handle();
    SelectClipRgn(dc, nullptr);
    IntersectClipRect(dc, clip.Left, clip.Top, clip.Right, clip.Bottom);
    return true;
}

void TTreePainter::FindRows() {
    TNodeStore& nodes = tree_.nodes_;
    const int top = std::max(area_.Top - rowArea_.Top, 0) + tree_.offset_.Y;
    for (int row = nodes.RowAt(top); row < nodes.RowCount(); ++row) {
        const TRect rect = tree_.RowRect(row);
        if (rect.Top >= area_.Bottom) break;
        TVirtualNode* node = nodes.Rows()[row];
        rows_.push_back({node, rect, tree_.GetSelected(node)});
    }
}

void TTreePainter::EraseRow(const Row& row) {
    TColor color = tree_.GetColor();
    TItemEraseAction action = eaDefault;
    Fire(tree_.OnBeforeItemErase, &tree_, canvas_, row.Node, row.Rect, color, action);
    if (action == eaColor && ColorToRGB(color) != ColorToRGB(tree_.GetColor()))
        canvas_.FillRect(row.Rect, color);
}

void TTreePainter::PaintColumn(const TColumnSpan& span) {
    if (rows_.empty() || !ClipTo({span.VisibleLeft, rowArea_.Top, span.Right, rowArea_.Bottom})) return;
    const TRect cells{span.Left, rows_.front().Rect.Top, span.Right, rows_.back().Rect.Bottom};
    const TVirtualTreeColumn& column = header_.Columns()[span.Index];
    if (!column.GetOptions().Has(coParentColor)) canvas_.FillRect(cells, column.GetColor());
    for (const Row& row : rows_)
        Attempt([&] { PaintCell(row, span.Index, {span.Left, row.Rect.Top, span.Right, row.Rect.Bottom}); });
    if (tree_.Has(toShowVertGridLines))
        PaintGridLine({cells.Right - 1, cells.Top, cells.Right, cells.Bottom});
}

bool TTreePainter::InFocusColumn(int column) const {
    return column == (tree_.focusedColumn_ == NoColumn ? mainColumn_ : tree_.focusedColumn_);
}

bool TTreePainter::IsHighlighted(const Row& row, int column) const {
    return row.Selected && (tree_.Has(toFullRowSelect) || InFocusColumn(column));
}

void TTreePainter::PaintCell(const Row& row, int column, TRect cell) {
    const TVTColors& colors = tree_.Colors;
    if (IsHighlighted(row, column))
        canvas_.FillRect(cell, active_ ? colors.FocusedSelectionColor : colors.UnfocusedSelectionColor);
    if (column == mainColumn_) {
        const auto parts = tree_.SplitMainCell(*row.Node, column, cell);
        if (!parts.ExpandButton.IsEmpty())
            DrawExpandGlyph(canvas_, parts.ExpandButton, row.Node->IsExpanded());
        if (!parts.CheckBox.IsEmpty())
            DrawCheckGlyph(canvas_, parts.CheckBox, tree_.CheckImageKind, tree_.GetCheckType(row.Node),
                           tree_.GetCheckState(row.Node) == csCheckedNormal);
        cell = parts.Content;
    }
    PaintImage(row, column, cell);
    if (!cell.IsEmpty()) PaintText(row, column, cell);
}

void TTreePainter::PaintImage(const Row& row, int column, TRect& cell) {
    const TImageList* images = tree_.Images;
    if (!images) return;
    int index = -1;
    Fire(tree_.OnGetImageIndex, &tree_, row.Node, column, index);
    if (index < 0 || index >= images->Count()) return;
    images->Draw(canvas_, cell.Left + kImageMargin, cell.Top + (cell.Height() - images->Height()) / 2, index);
    cell.Left += kImageMargin + images->Width();
}

void TTreePainter::PaintText(const Row& row, int column, const TRect& cell) {
    const String text = tree_.CellText(row.Node, column);
    if (text.empty()) return;
    TFont& font = canvas_.Font();
    font = tree_.Font();
    if (active_ && IsHighlighted(row, column)) font.SetColor(clHighlightText);
    if (row.Node == tree_.hot_.Node && tree_.Has(toHotTrack))
        font.SetStyle(font.GetStyle() + TFontStyles{fsUnderline});
    Fire(tree_.OnPaintText, &tree_, canvas_, row.Node, column, ttNormal);
    tree_.writer_.Write(canvas_, text, cell, header_.Columns()[column].GetAlignment());
}

void TTreePainter::PaintGridLine(const TRect& line) {
    const TColor color = tree_.Colors.GridLineColor;
    if (tree_.LineStyle == lsSolid) return canvas_.FillRect(line, color);
    const TRect shown = line.Intersection(area_);
    for (int y = shown.Top; y < shown.Bottom; ++y)
        for (int x = shown.Left + (shown.Left + y) % 2; x < shown.Right; x += 2)
            canvas_.SetPixel(x, y, color);
}

/// What runs across the columns: the grid line, the selection's border and the focus rectangle.
void TTreePainter::PaintRowEdges(const Row& row) {
    if (tree_.Has(toShowHorzGridLines)) PaintGridLine({0, row.Rect.Bottom - 1, right_, row.Rect.Bottom});
    TRect marked{0, row.Rect.Top, std::min(right_, row.Rect.Right), row.Rect.Bottom};
    const bool wholeRow = tree_.Has(toFullRowSelect);
    const auto narrowToFocusColumn = [&] {
        for (const TColumnSpan& span : spans_)
            if (InFocusColumn(span.Index)) marked.Left = span.VisibleLeft, marked.Right = span.Right;
    };
    if (!wholeRow) narrowToFocusColumn();

    const TVTColors& colors = tree_.Colors;
    canvas_.Brush().SetColor(active_ ? colors.FocusedSelectionBorderColor
                                     : colors.UnfocusedSelectionBorderColor);
    if (row.Selected) canvas_.FrameRect(marked);
    if (row.Node != tree_.focusedNode_ || !tree_.Focused() || tree_.Has(toHideFocusRect)) return;
    if (tree_.Has(toExtendedFocus)) narrowToFocusColumn();
    canvas_.Brush().SetColor(clWhite);
    canvas_.Font().SetColor(clBlack);
    canvas_.DrawFocusRect(marked);
}

void TTreePainter::PaintHeaderCell(const TColumnSpan& span) {
    if (!ClipTo({span.VisibleLeft, 0, span.Right, rowArea_.Top})) return;
    const TRect cell{span.Left, 0, span.Right, rowArea_.Top};
    TVirtualTreeColumn* column = span.Index == NoColumn ? nullptr : &header_.Columns()[span.Index];
    const bool hot =
        column && header_.Options.Has(hoHotTrack) && tree_.hot_ == THitInfo{hpHeader, nullptr, span.Index};
    THeaderPaintInfo info{&canvas_, column, cell, hot};
    THeaderPaintElements byOwner;
    if (header_.Options.Has(hoOwnerDraw) && tree_.OnAdvancedHeaderDraw)
        Fire(tree_.OnHeaderDrawQueryElements, header_, info, byOwner);

    if (!byOwner.Has(hpeBackground)) {
        canvas_.FillRect(cell, tree_.Colors.BorderColor);
        canvas_.FillRect({cell.Left, cell.Top, cell.Right - (column ? 1 : 0), cell.Bottom - 1},
                         hot ? clBtnHighlight : header_.Background);
    }
    if (!byOwner.IsEmpty()) Fire(tree_.OnAdvancedHeaderDraw, header_, info, byOwner);
    if (!column) return;
    if (!byOwner.Has(hpeText)) PaintCaption(*column, cell);
    // Without a comparison the rows stay as they are, and a mark would mislead.
    const bool sorted = span.Index == header_.GetSortColumn() && tree_.OnCompareNodes;
    if (sorted && header_.Options.Has(hoShowSortGlyphs) && !byOwner.Has(hpeSortGlyph))
        DrawSortGlyph(canvas_, cell, header_.GetSortDirection());
}

/// Blanks that place a caption give way before any of its words do.
void TTreePainter::PaintCaption(const TVirtualTreeColumn& column, const TRect& cell) {
    canvas_.Font() = header_.Font();
    TCellWriter& writer = tree_.writer_;
    const String& caption = column.GetText();
    writer.Write(canvas_, writer.Fits(canvas_, caption, cell) ? caption : Trim(caption), cell,
                 column.GetAlignment());
}

}  // namespace kv
