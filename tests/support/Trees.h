#pragma once

#include "platform/tree/VirtualStringTree.h"
#include "tests/support/Desktop.h"

// Works and reads a tree as a user would. Rows count all nodes in list order, from 0.

namespace kv {

// All four scroll what they aim at into view first.
TPoint CellCenter(TVirtualStringTree& tree, int row, int column);
void ClickCell(TVirtualStringTree& tree, int row, int column, TShiftState shift = {});
TPoint CaptionCenter(TVirtualStringTree& tree, int column);
void ClickCaption(TVirtualStringTree& tree, int column);

TStringDynArray ColumnTexts(TVirtualStringTree& tree, int column);
TIntegerDynArray SelectedRowNumbers(TVirtualStringTree& tree);
TIntegerDynArray TickedRowNumbers(TVirtualStringTree& tree);

}  // namespace kv
