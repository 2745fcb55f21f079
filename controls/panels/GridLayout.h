#pragma once

#include <optional>
#include <span>
#include <vector>

#include "controls/panels/Axis.h"
#include "platform/forms/Types.h"
#include "platform/rtl/Exception.h"

// The rules of a grid, apart from any window. A track is a column along the horizontal axis and a row along
// the vertical one; a cell is the point (column, row).

namespace kv {

struct EGridPanelException : Exception {
    using Exception::Exception;
};

enum TSizeStyle { ssAbsolute, ssPercent, ssAuto };
enum TExpandStyle { emAddRows, emAddColumns, emFixedSize };
/// At least 1.
using TCellSpan = int;

struct TGridTrack {
    TSizeStyle SizeStyle = ssPercent;
    double Value = 0;
    int Size = 0;
};

/// Shares `length` among the tracks, of which the automatic ones bring their sizes along. Percentages are
/// corrected to a total of 100, and the last track takes the pixels that are left over.
void CalcTrackSizes(std::span<TGridTrack> tracks, int length, int space);

/// Where a control of `size` goes in a cell: at the edge that it is anchored to, else in the middle.
TRect PlaceInCell(const TRect& cell, TSize size, TAnchors anchors);

/// The cells that one item takes.
struct TGridPlace {
    TPoint Cell;
    TSize Span{1, 1};
    bool HasControl = true;
    /// Another item's span has moved it aside.
    bool Pushed = false;

    TRect Cells() const { return Bounds(Cell.X, Cell.Y, Span.cx, Span.cy); }
};

/// Who is where in a grid.
struct TGridMap {
    /// The number of columns and of rows.
    TSize Size;
    TExpandStyle ExpandStyle = emAddRows;
    std::vector<TGridPlace> Items;

    /// The first item that covers the cell; -1 without one.
    int ItemAt(TPoint cell) const;
    bool IsFree(TPoint cell) const;
    /// Throws for a track that does not exist.
    void CheckIndex(TAxis axis, int index) const;
    bool TrackIsEmpty(TAxis axis, int index) const;
    /// The axis along which the grid gains tracks. Throws when its size is fixed.
    TAxis GrowthAxis() const;
    /// The first free cell in reading order, if possible in the wanted column and row; -1 wants none.
    std::optional<TPoint> FirstFreeCell(TPoint wanted) const;
};

struct TNewLocation {
    int Item;
    TPoint Cell;
    bool Pushed;
};

using TNewLocations = std::vector<TNewLocation>;

/// What it takes to give an item another span.
struct TSpanPlan {
    /// The size that the grid needs first.
    TSize Size;
    TNewLocations Moves;
    /// Afterwards, the empty tracks that the grid added along this axis can go.
    std::optional<TAxis> Trim;
};

/// The other items move by the grid's plain steps, unless those would leave a control on another or past the
/// edge of the grid; then the moves are worked out afresh, and those stand only where they keep every control
/// inside the grid and apart (giving the change up does where the grid already does). None when the span can
/// never fit; throws when it would take a track that a fixed grid cannot add.
std::optional<TSpanPlan> PlanSpan(const TGridMap& grid, int item, TAxis axis, TCellSpan span);

}  // namespace kv
