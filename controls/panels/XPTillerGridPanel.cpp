#include "controls/panels/XPTillerGridPanel.h"

namespace kv {
namespace {

constexpr int kInitialTracks = 2;

}  // namespace

TXPTillerCustomGridPanel::TXPTillerCustomGridPanel() {
    for (const TAxis axis : kBothAxes)
        for (int i = 0; i < kInitialTracks; ++i) Tracks(axis).Add().SetValue(100.0 / kInitialTracks);
}

void TXPTillerCustomGridPanel::SetGridSpace(int value) {
    if (Changes(gridSpace_, value)) CellsChanged();
}

void TXPTillerCustomGridPanel::SetGridLineWidth(int value) {
    if (Changes(gridLineWidth_, value)) CellsChanged();
}

void TXPTillerCustomGridPanel::AlignControls(TControl* changed, TRect& rect) {
    // A control keeps no more than its cell, so a provisional grid would shrink it for good.
    if (!CanMeasure()) return;
    if (AnchorsChanged()) UpdateAnchorRules();
    if (changed) measuredFor_.reset();  // it may be the one that sizes an automatic track
    AdjustClientRect(rect);
    CalcCellSizes(rect);
    ForEachCell(rect, [this](TPoint cell, TRect bounds) {
        TControlItem* item = ItemStartingAt(cell);
        if (!item) return;
        item->cellRect_ = SpannedRect(*item, bounds);
        PlaceControlInCell(*item->GetControl(), item->cellRect_);
    });
}

void TXPTillerCustomGridPanel::UpdateControlOriginalParentSize(TControl& control, TSize& size) {
    CalcCellSizes(GridRect());
    const int index = items_->IndexOfControl(&control);
    const TRect cells{0, 0, columns_->Count(), rows_->Count()};
    if (index >= 0 && cells.Contains((*items_)[index].cell_))
        size = CellSizeAt((*items_)[index].GetColumn(), (*items_)[index].GetRow());
    else
        TXPTillerCustomPanel::UpdateControlOriginalParentSize(control, size);
}

void TXPTillerCustomGridPanel::WndProc(TMessage& message) {
    if (message.Msg == CM_CONTROLCHANGE && !IsLoading())
        HandleControlChange(*reinterpret_cast<TControl*>(message.WParam), message.LParam != 0);
    if (message.Msg == WM_WINDOWPOSCHANGED) measuredFor_.reset();
    TXPTillerCustomPanel::WndProc(message);
}

void TXPTillerCustomGridPanel::PaintToBitmap(TBitmap& dest, TBitmap& background) {
    TXPTillerCustomPanel::PaintToBitmap(dest, background);
    TCanvas& canvas = dest.Canvas();
    canvas.Brush() = Brush();
    canvas.Font().Assign(Font());
    const HDC dc = canvas.Handle();
    const SavedDC saved{dc};
    const TPoint client = ClientToBitmap({});
    OffsetViewportOrgEx(dc, client.X, client.Y, nullptr);
    IntersectClipRect(dc, 0, 0, ClientWidth(), ClientHeight());

    const TRect rect = GridRect();
    CalcCellSizes(rect);
    ForEachCell(rect, [&](TPoint cell, TRect bounds) {
        if (ItemStartingAt(cell)) return;
        bool drawBackground = false;
        Fire(OnBeforeDrawGridCell, canvas, bounds, cell.X, cell.Y, drawBackground);
        Fire(OnAfterDrawGridCell, canvas, bounds, cell.X, cell.Y);
    });
    if (gridLineShow_ || IsDesigning()) DrawGridLines(canvas, rect);
}

TGridMap TXPTillerCustomGridPanel::Map() const {
    TGridMap map{{columns_->Count(), rows_->Count()}, ExpandStyle, {}};
    for (const TControlItem& item : items_->Items()) map.Items.push_back(item.Place());
    return map;
}

void TXPTillerCustomGridPanel::AddAutoTrack(TAxis axis) {
    const auto update = UpdateScope(Tracks(axis));
    TCellItem& track = Tracks(axis).Add();
    track.SetSizeStyle(ssAuto);
    track.autoAdded_ = true;
}

void TXPTillerCustomGridPanel::DropEmptyAutoTracks(TAxis axis) {
    TCellCollection& tracks = Tracks(axis);
    for (int last = tracks.Count() - 1; last >= 0; --last) {
        if (!tracks[last].AutoAdded() || !Map().TrackIsEmpty(axis, last)) return;
        tracks.Delete(last);
    }
}

void TXPTillerCustomGridPanel::CellsChanged() {
    measuredFor_.reset();
    Realign();
    Invalidate();
}

void TXPTillerCustomGridPanel::HandleControlChange(TControl& control, bool inserted) {
    if (!inserted) return items_->RemoveControl(&control);
    const auto suspended = SuspendAlign();
    control.SetAnchors({});
    items_->AddControl(&control);
}

TRect TXPTillerCustomGridPanel::GridRect() {
    TRect rect = GetClientRect();
    AdjustClientRect(rect);
    return rect;
}

void TXPTillerCustomGridPanel::CalcCellSizes(const TRect& rect) {
    if (!CanMeasure() || !Changes(measuredFor_, rect.Size())) return;
    for (const TAxis axis : kBothAxes) {
        TCellCollection& items = Tracks(axis);
        std::vector<TGridTrack> tracks;
        for (int index = 0; index < items.Count(); ++index) {
            TGridTrack& track = tracks.emplace_back(items[index].track_);
            if (track.SizeStyle == ssAuto) track.Size = AutoSizeOf(axis, index);
        }
        CalcTrackSizes(tracks, axis.Of(rect.Size()), gridSpace_);
        for (int index = 0; index < items.Count(); ++index) items[index].track_ = tracks[index];
    }
}

int TXPTillerCustomGridPanel::AutoSizeOf(TAxis axis, int index) const {
    int largest = 0;
    for (int across = 0; across < Tracks(axis.Across()).Count(); ++across) {
        const TControlItem* item = ItemStartingAt(axis.Point(index, across));
        if (!item) continue;
        const TControl& control = *item->GetControl();
        const int padding = dynamic_cast<const TKvLayoutItem*>(&control) ? axis.Of(Padding().Total()) : 0;
        largest = std::max(largest, axis.Of(OuterBounds(control).Size()) + padding);
    }
    return largest;
}

std::vector<TExtent> TXPTillerCustomGridPanel::TrackExtents(TAxis axis, const TRect& rect) const {
    std::vector<TExtent> extents;
    int start = axis.Of(rect).Start;
    for (const TCellItem& track : Tracks(axis).Items()) {
        extents.push_back({start, start + track.Size()});
        start += track.Size() + gridSpace_;
    }
    return extents;
}

TCellItem* TXPTillerCustomGridPanel::TrackAtPoint(TAxis axis, TPoint point) const {
    const TRect client = GetClientRect();
    const std::vector<TExtent> extents = TrackExtents(axis, client);
    for (int index = 0; index < std::ssize(extents); ++index)
        if (axis.With(client, extents[index]).Contains(point)) return &Tracks(axis)[index];
    return nullptr;
}

TControlItem* TXPTillerCustomGridPanel::ItemStartingAt(TPoint cell) const {
    TControlItem* item = items_->ItemAtCell(cell.X, cell.Y);
    return item && item->GetControl() && item->cell_ == cell ? item : nullptr;
}

void TXPTillerCustomGridPanel::ForEachCell(const TRect& rect,
                                           const std::function<void(TPoint, TRect)>& visit) const {
    const std::vector<TExtent> xs = TrackExtents(kHorizontal, rect), ys = TrackExtents(kVertical, rect);
    for (int row = 0; row < std::ssize(ys); ++row)
        for (int column = 0; column < std::ssize(xs); ++column)
            visit({column, row}, {xs[column].Start, ys[row].Start, xs[column].End, ys[row].End});
}

/// The gaps between the spanned cells do not count.
TRect TXPTillerCustomGridPanel::SpannedRect(const TControlItem& item, TRect firstCell) const {
    for (const TAxis axis : kBothAxes) {
        const TExtent spanned = axis.Of(item.Place().Cells());
        TExtent extent = axis.Of(firstCell);
        for (int index = spanned.Start + 1; index < std::min(spanned.End, Tracks(axis).Count()); ++index)
            extent.End += Tracks(axis)[index].Size();
        firstCell = axis.With(firstCell, extent);
    }
    return firstCell;
}

void TXPTillerCustomGridPanel::PlaceControlInCell(TControl& control, TRect cell) {
    const TAlign align = control.GetAlign();
    if (align == alNone)
        return SetOuterBounds(control, PlaceInCell(cell, OuterBounds(control).Size(), control.GetAnchors()));
    const std::vector<TControl*> alone{&control};
    ArrangeControl(control, cell.Size(), align, {&alone, 0, align}, cell, true);
}

void TXPTillerCustomGridPanel::DrawGridLines(TCanvas& canvas, const TRect& rect) const {
    canvas.Pen() = {};
    canvas.Pen().SetStyle(gridLineShow_ ? gridLineStyle_ : psDot);
    if (gridLineShow_) {
        canvas.Pen().SetColor(gridLineColor_);
        canvas.Pen().SetWidth(gridLineWidth_);
    }
    for (const TAxis axis : kBothAxes) {
        const std::vector<TExtent> extents = TrackExtents(axis, rect);
        const TExtent across = axis.Across().Of(rect);
        for (int index = 0; index + 1 < std::ssize(extents); ++index) {
            const int middle = extents[index].End + gridSpace_ / 2;
            canvas.Polyline({axis.Point(middle, across.Start), axis.Point(middle, across.End)});
        }
    }
}

}  // namespace kv
