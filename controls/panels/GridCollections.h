#pragma once

#include "controls/panels/GridLayout.h"
#include "platform/forms/Control.h"
#include "platform/rtl/Collection.h"

// The rows, columns and control items of a grid panel. Every error is an `EGridPanelException`.

namespace kv {

class TXPTillerCustomGridPanel;

/// A row or a column.
class TCellItem : public TCollectionItem {
public:
    /// Takes style, value and size, and tells nobody.
    void Assign(const TCellItem& source) { track_ = source.track_; }

    TSizeStyle GetSizeStyle() const { return track_.SizeStyle; }
    void SetSizeStyle(TSizeStyle value);
    /// A percentage, or whole pixels for `ssAbsolute`. The grid corrects percentages that do not add up to
    /// 100, so change several of them within one `UpdateScope` of the collection.
    double GetValue() const { return track_.Value; }
    void SetValue(double value);
    /// In pixels, as last computed.
    int Size() const { return track_.Size; }
    /// The grid added this one by itself, and may drop it again.
    bool AutoAdded() const { return autoAdded_; }

    int Tag = 0;

private:
    friend class TXPTillerCustomGridPanel;

    TGridTrack track_;
    bool autoAdded_ = false;
};

using TRowItem = TCellItem;
using TColumnItem = TCellItem;

/// The columns or the rows. One that holds a control cannot be deleted.
class TCellCollection : public TCollectionOf<TCellItem> {
public:
    TCellCollection(TXPTillerCustomGridPanel& grid, TAxis axis) : grid_{grid}, axis_{axis} {}

    void Assign(const TCellCollection& source);

    // The table in which an editor lists the items.
    static int GetAttrCount();
    static String GetAttr(int attribute);
    String GetItemAttr(int attribute, int index) const;

protected:
    void Update(TCollectionItem* item) override;
    void Extracting(TCollectionItem& item) override;

private:
    TXPTillerCustomGridPanel& grid_;
    const TAxis axis_;
};

using TRowCollection = TCellCollection;
using TColumnCollection = TCellCollection;

/// Ties a control to its cells. Deleting the item frees the control.
class TControlItem : public TCollectionItem {
public:
    void BeforeDestruction() override;
    /// Takes the control and the cell, but not the spans.
    void Assign(const TControlItem& source);

    TControl* GetControl() const { return control_; }
    void SetControl(TControl* value);

    /// An item that is in the way changes places with this one.
    int GetColumn() const { return cell_.X; }
    void SetColumn(int value) { SetTrack(kHorizontal, value); }
    int GetRow() const { return cell_.Y; }
    void SetRow(int value) { SetTrack(kVertical, value); }
    void MoveToCell(TPoint cell, bool pushed, bool moveOccupant);

    /// Growing pushes other items aside, and shrinking brings them back.
    TCellSpan GetColumnSpan() const { return span_.cx; }
    void SetColumnSpan(TCellSpan value) { SetSpan(kHorizontal, value); }
    TCellSpan GetRowSpan() const { return span_.cy; }
    void SetRowSpan(TCellSpan value) { SetSpan(kVertical, value); }

    TGridPlace Place() const { return {cell_, span_, GetControl() != nullptr, pushCount_ > 0}; }
    /// The rectangle that the grid last gave the item.
    const TRect& CellRect() const { return cellRect_; }

    int Tag = 0;

private:
    friend class TControlCollection;
    friend class TXPTillerCustomGridPanel;

    /// Null for an item outside a collection.
    TXPTillerCustomGridPanel* GridPanel() const;
    void SetTrack(TAxis axis, int index);
    void SetSpan(TAxis axis, TCellSpan value);

    Weak<TControl> control_;
    TPoint cell_;
    TSize span_{1, 1};
    int pushCount_ = 0;
    TRect cellRect_;
};

class TControlCollection : public TCollectionOf<TControlItem> {
public:
    explicit TControlCollection(TXPTillerCustomGridPanel& grid) : grid_{grid} {}

    void Assign(const TControlCollection& source);

    // Null, or -1, when there is none.
    TControlItem* ItemAtCell(int column, int row) const;
    TControl* ControlAtCell(int column, int row) const;
    int IndexOfControl(const TControl* control) const;

    /// Gives a control that has no item yet the first free cell, in that column or row if it can. A full
    /// grid grows as its `ExpandStyle` says.
    void AddControl(TControl* control, int column = -1, int row = -1);
    /// Deletes the control's item, and leaves the control alive.
    void RemoveControl(const TControl* control);

protected:
    void Update(TCollectionItem* item) override;

private:
    friend class TControlItem;

    TPoint MakeRoom(TPoint wanted);

    TXPTillerCustomGridPanel& grid_;
};

}  // namespace kv
