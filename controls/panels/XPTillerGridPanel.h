#pragma once

#include "controls/panels/GridCollections.h"
#include "controls/panels/XPTillerPanel.h"

namespace kv {

/// The rectangle is in client coordinates. Nothing depends on `drawBackground`.
using TBeforeDrawGridCellEvent =
    std::function<void(TCanvas& canvas, const TRect& rect, int column, int row, bool& drawBackground)>;
using TDrawGridCellEvent = std::function<void(TCanvas& canvas, const TRect& rect, int column, int row)>;

/// A panel that lays its children out in rows and columns, at first two by two. A new child takes the first
/// free cell, except in a layout, which fills `ControlCollection` itself. The owner may draw the other cells.
///
/// Sizes are computed only when the panel has its window and its layout is complete.
class TXPTillerCustomGridPanel : public TXPTillerCustomPanel {
public:
    TXPTillerCustomGridPanel();

    TColumnCollection& ColumnCollection() const { return *columns_; }
    void SetColumnCollection(const TColumnCollection& value) { columns_->Assign(value); }
    TRowCollection& RowCollection() const { return *rows_; }
    void SetRowCollection(const TRowCollection& value) { rows_->Assign(value); }
    TControlCollection& ControlCollection() const { return *items_; }
    void SetControlCollection(const TControlCollection& value) { items_->Assign(value); }

    /// The gap between two cells.
    int GetGridSpace() const { return gridSpace_; }
    void SetGridSpace(int value);
    bool GetGridLineShow() const { return gridLineShow_; }
    void SetGridLineShow(bool value) { SetLook(gridLineShow_, value); }
    TColor GetGridLineColor() const { return gridLineColor_; }
    void SetGridLineColor(TColor value) { SetLook(gridLineColor_, value); }
    int GetGridLineWidth() const { return gridLineWidth_; }
    void SetGridLineWidth(int value);
    TPenStyle GetGridLineStyle() const { return gridLineStyle_; }
    void SetGridLineStyle(TPenStyle value) { SetLook(gridLineStyle_, value); }

    /// These two count from the edge of the client area, whatever the padding. Null in a gap or outside.
    TColumnItem* ColumnAtPoint(TPoint point) const { return TrackAtPoint(kHorizontal, point); }
    TRowItem* RowAtPoint(TPoint point) const { return TrackAtPoint(kVertical, point); }
    TSize CellSizeAt(int column, int row) const { return {(*columns_)[column].Size(), (*rows_)[row].Size()}; }

    bool ColumnIsEmpty(int index) const { return Map().TrackIsEmpty(kHorizontal, index); }
    bool RowIsEmpty(int index) const { return Map().TrackIsEmpty(kVertical, index); }
    void AddAutoColumn() { AddAutoTrack(kHorizontal); }
    void AddAutoRow() { AddAutoTrack(kVertical); }
    /// Deletes, from the end, those that the grid added itself and that hold no control.
    void DropEmptyAutoColumns() { DropEmptyAutoTracks(kHorizontal); }
    void DropEmptyAutoRows() { DropEmptyAutoTracks(kVertical); }

    void AlignControls(TControl* changed, TRect& rect) override;
    void UpdateControlOriginalParentSize(TControl& control, TSize& size) override;

    TExpandStyle ExpandStyle = emAddRows;

    /// Both fire for each cell but those in which a control begins.
    TBeforeDrawGridCellEvent OnBeforeDrawGridCell;
    TDrawGridCellEvent OnAfterDrawGridCell;

protected:
    void WndProc(TMessage& message) override;
    void PaintToBitmap(TBitmap& dest, TBitmap& background) override;

private:
    friend class TCellCollection;
    friend class TControlCollection;
    friend class TControlItem;

    TCellCollection& Tracks(TAxis axis) const { return axis.Vertical ? *rows_ : *columns_; }
    TGridMap Map() const;
    void AddAutoTrack(TAxis axis);
    void DropEmptyAutoTracks(TAxis axis);
    void CellsChanged();
    void HandleControlChange(TControl& control, bool inserted);

    bool CanMeasure() const { return HandleAllocated() && !IsLoading(); }
    /// The area that the cells share.
    TRect GridRect();
    /// Does nothing while the sizes are up to date for an area of this size.
    void CalcCellSizes(const TRect& rect);
    int AutoSizeOf(TAxis axis, int index) const;
    std::vector<TExtent> TrackExtents(TAxis axis, const TRect& rect) const;
    TCellItem* TrackAtPoint(TAxis axis, TPoint point) const;
    /// The item whose control has its top left corner in this cell.
    TControlItem* ItemStartingAt(TPoint cell) const;
    /// Visits the cells of a grid that fills `rect`, in reading order.
    void ForEachCell(const TRect& rect, const std::function<void(TPoint cell, TRect bounds)>& visit) const;
    TRect SpannedRect(const TControlItem& item, TRect firstCell) const;
    void PlaceControlInCell(TControl& control, TRect cell);
    void DrawGridLines(TCanvas& canvas, const TRect& rect) const;

    int gridSpace_ = 0;
    bool gridLineShow_ = false;
    TColor gridLineColor_ = clSilver;
    int gridLineWidth_ = 1;
    TPenStyle gridLineStyle_ = psSolid;
    /// The area that the sizes were computed for; none when they are out of date.
    std::optional<TSize> measuredFor_;
    Owned<TColumnCollection> columns_ = Make<TColumnCollection>(*this, kHorizontal);
    Owned<TRowCollection> rows_ = Make<TRowCollection>(*this, kVertical);
    Owned<TControlCollection> items_ = Make<TControlCollection>(*this);
};

class TXPTillerGridPanel : public TXPTillerCustomGridPanel {};

}  // namespace kv
