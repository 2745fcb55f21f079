/*
 * Divides a length among tracks, places a control inside its cell, and answers questions about
 * which cells are taken. Track sizes are computed in place, so percentages come back corrected.
 * The map's queries build on one another: a cell lookup decides whether a cell is free, and that
 * decides whether a track is empty and where a new item can go. None of the queries changes the
 * map.
 */
#include "controls/panels/GridLayout.h"

#include "platform/rtl/Format.h"

namespace kv {
namespace {

constexpr double kWhole = 100;

/// Cuts back whatever passes 100, and answers the total.
double LimitPercentages(std::span<TGridTrack> tracks) {
    double total = 0;
    for (TGridTrack& track : tracks) {
        if (track.SizeStyle != ssPercent) continue;
        track.Value = std::min(track.Value, kWhole - total);
        total += track.Value;
    }
    return total;
}

// Anchored to both edges or to neither, the control is centred. In a cell from 10 to 50, a length
// of 20 starts at 20, or at 30 when anchored only to the end. A longer control is cut to the cell,
// so the slack is never negative.
TExtent PlaceInExtent(TExtent cell, int length, bool atStart, bool atEnd) {
    length = std::min(length, cell.Length());
    const int slack = cell.Length() - length;
    const int start = cell.Start + (atStart == atEnd ? slack / 2 : atEnd ? slack : 0);
    return {start, start + length};
}

}  // namespace

void CalcTrackSizes(std::span<TGridTrack> tracks, int length, int space) {
    if (tracks.empty()) return;
    int shared = length - static_cast<int>(tracks.size() - 1) * space;
    for (TGridTrack& track : tracks) {
        if (track.SizeStyle == ssAbsolute) track.Size = static_cast<int>(track.Value);
        if (track.SizeStyle != ssPercent) shared -= track.Size;
    }
    shared = std::max(shared, 0);

    const double total = LimitPercentages(tracks);
    int remaining = shared;
    TGridTrack* lastPercent = nullptr;
    for (TGridTrack& track : tracks) {
        if (track.SizeStyle != ssPercent) continue;
        // Multiplied first, a whole percentage of the length comes out exact.
        track.Size = static_cast<int>(shared * track.Value / kWhole);
        remaining -= track.Size;
        lastPercent = &track;
    }
    // Sizes were rounded down, and percentages may total less than 100. With 50 and 30 over 200
    // pixels, 40 are left: the second value becomes 50 and its size 100. The pixels go to the last
    // track even if that one is absolute.
    if (remaining <= 0) return;
    if (lastPercent) lastPercent->Value += kWhole - total;
    tracks.back().Size += remaining;
}

TRect PlaceInCell(const TRect& cell, TSize size, TAnchors anchors) {
    const TExtent x = PlaceInExtent(kHorizontal.Of(cell), size.cx, anchors.Has(akLeft), anchors.Has(akRight));
    const TExtent y = PlaceInExtent(kVertical.Of(cell), size.cy, anchors.Has(akTop), anchors.Has(akBottom));
    return {x.Start, y.Start, x.End, y.End};
}

int TGridMap::ItemAt(TPoint cell) const {
    for (int index = 0; index < std::ssize(Items); ++index)
        if (Items[index].Cells().Contains(cell)) return index;
    return -1;
}

// An item without a control does not occupy its cell.
bool TGridMap::IsFree(TPoint cell) const {
    const int item = ItemAt(cell);
    return item < 0 || !Items[item].HasControl;
}

void TGridMap::CheckIndex(TAxis axis, int index) const {
    if (index >= 0 && index < axis.Of(Size)) return;
    throw EGridPanelException{
        Format(axis.Vertical ? "Row index, %d, out of bounds" : "Column index, %d, out of bounds", index)};
}

bool TGridMap::TrackIsEmpty(TAxis axis, int index) const {
    CheckIndex(axis, index);
    for (int across = 0; across < axis.Across().Of(Size); ++across)
        if (!IsFree(axis.Point(index, across))) return false;
    return true;
}

TAxis TGridMap::GrowthAxis() const {
    if (ExpandStyle == emFixedSize)
        throw EGridPanelException{"Cannot add columns or rows while expand style is fixed size"};
    return ExpandStyle == emAddRows ? kVertical : kHorizontal;
}

std::optional<TPoint> TGridMap::FirstFreeCell(TPoint wanted) const {
    TRect cells{0, 0, Size.cx, Size.cy};
    // Each wanted index narrows the search to one track, so wanting both leaves a single cell.
    for (const TAxis axis : kBothAxes) {
        const int index = axis.Of(wanted);
        if (index < 0) continue;
        CheckIndex(axis, index);
        cells = axis.With(cells, {index, index + 1});
    }
    for (int row = cells.Top; row < cells.Bottom; ++row)
        for (int column = cells.Left; column < cells.Right; ++column)
            if (IsFree({column, row})) return TPoint{column, row};
    // When the wanted track is full, the whole grid is searched once more; that second call wants
    // nothing, which ends the recursion.
    return wanted.X < 0 && wanted.Y < 0 ? std::nullopt : FirstFreeCell({-1, -1});
}

}  // namespace kv
