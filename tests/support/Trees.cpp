/*
 * Turns row and column numbers into points for simulated clicks, and reads a tree's state back as
 * plain lists. Both directions count positions in `Nodes()`, so a row that the readers report can
 * go straight to `ClickCell` while the nodes stay the same.
 */
#include "tests/support/Trees.h"

namespace kv {

namespace {

TIntegerDynArray RowsWhere(TVirtualStringTree& tree, const std::function<bool(TVirtualNode*)>& holds) {
    TIntegerDynArray rows;
    // The counter also advances past nodes that do not match: if the first and third of three
    // hold, the result is 0 and 2.
    for (int row = 0; TVirtualNode * node : tree.Nodes()) {
        if (holds(node)) rows.push_back(row);
        ++row;
    }
    return rows;
}

}  // namespace

TPoint CellCenter(TVirtualStringTree& tree, int row, int column) {
    TVirtualNode* node = tree.Nodes().at(row);
    // Scrolling comes first because it moves the cell, and the rectangle must be the final one.
    tree.ScrollIntoView(node, column);
    const TRect cell = tree.GetDisplayRect(node, column);
    return {cell.Left + cell.Width() / 2, cell.Top + cell.Height() / 2};
}

void ClickCell(TVirtualStringTree& tree, int row, int column, TShiftState shift) {
    Click(tree, CellCenter(tree, row, column), shift);
}

TPoint CaptionCenter(TVirtualStringTree& tree, int column) {
    // An empty tree has no node to scroll to, so its caption is measured where it stands.
    if (TVirtualNode* node = tree.GetFirst()) tree.ScrollIntoView(node, column);
    const TColumnSpan span = tree.GetColumnBounds(column);
    return {(span.Left + span.Right) / 2, tree.Header().GetHeight() / 2};
}

void ClickCaption(TVirtualStringTree& tree, int column) {
    Click(tree, CaptionCenter(tree, column));
}

TStringDynArray ColumnTexts(TVirtualStringTree& tree, int column) {
    TStringDynArray texts;
    for (TVirtualNode* node : tree.Nodes()) texts.push_back(tree.CellText(node, column));
    return texts;
}

TIntegerDynArray SelectedRowNumbers(TVirtualStringTree& tree) {
    return RowsWhere(tree, [&](TVirtualNode* node) { return tree.GetSelected(node); });
}

TIntegerDynArray TickedRowNumbers(TVirtualStringTree& tree) {
    return RowsWhere(tree, [&](TVirtualNode* node) { return tree.GetCheckState(node) == csCheckedNormal; });
}

}  // namespace kv
