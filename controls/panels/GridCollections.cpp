/*
 * Holds the tracks of a grid panel and the controls placed in its cells, and guards the rules
 * between the two. Both collections report changes to the panel through CellsChanged, and the
 * items read the present layout from the panel's map. SetSpan and AddControl may add tracks to
 * make room, and keep alignment suspended until all their changes are in place. What becomes of a
 * control is settled when its item goes: BeforeDestruction detaches it and may free it, unless
 * RemoveControl has released it first.
 */
#include "controls/panels/GridCollections.h"

#include "controls/panels/XPTillerGridPanel.h"
#include "platform/rtl/Format.h"

namespace kv {
namespace {

enum TAttribute { atMember, atSizeType, atValue };
constexpr const char* kAttributes[] = {"Member", "Size Type", "Value"};
/// By `TSizeStyle`.
constexpr const char* kSizeStyles[] = {"Absolute", "Percent", "Auto"};

constexpr TPoint kNoCell{-1, -1};

String ValueText(const TCellItem& item) {
    switch (item.GetSizeStyle()) {
        // An absolute size shows no fraction, while a share of 33.333 reads "33.33%".
        case ssAbsolute: return IntToStr(static_cast<int>(item.GetValue()));
        case ssPercent: return Format("%3.2f%%", item.GetValue());
        default: return kSizeStyles[ssAuto];
    }
}

void CheckControl(const TControl* control, const TXPTillerCustomGridPanel* grid) {
    if (control && control == grid)
        throw EGridPanelException{"ControlItem.Control cannot be set to owning GridPanel"};
}

}  // namespace

void TCellItem::SetSizeStyle(TSizeStyle value) {
    if (Changes(track_.SizeStyle, value)) Changed();
}

void TCellItem::SetValue(double value) {
    if (!Changes(track_.Value, value)) return;
    // Absolute tracks hold whole pixels: 40.7 is stored as 40, and the size follows at once.
    if (track_.SizeStyle == ssAbsolute) track_.Value = track_.Size = static_cast<int>(value);
    Changed();
}

void TCellCollection::Assign(const TCellCollection& source) {
    // Without this test a collection assigned to itself would be cleared before it is copied.
    if (&source == this) return;
    const auto update = UpdateScope(*this);
    Clear();
    for (const TCellItem& item : source.Items()) Add().Assign(item);
}

int TCellCollection::GetAttrCount() {
    return std::size(kAttributes);
}

String TCellCollection::GetAttr(int attribute) {
    CheckIndex(attribute, std::size(kAttributes));
    return kAttributes[attribute];
}

String TCellCollection::GetItemAttr(int attribute, int index) const {
    CheckIndex(attribute, std::size(kAttributes));
    const TCellItem& item = (*this)[index];
    if (attribute == atMember) return Format(axis_.Vertical ? "Row%d" : "Column%d", index);
    return attribute == atSizeType ? kSizeStyles[item.GetSizeStyle()] : ValueText(item);
}

void TCellCollection::Update(TCollectionItem* /*item*/) {
    grid_.CellsChanged();
}

void TCellCollection::Extracting(TCollectionItem& item) {
    // The check for controls in the track is skipped while the panel is being destroyed or
    // updated.
    if (grid_.ComponentState().HasAny({csDestroying, csUpdating})) return;
    if (grid_.Map().TrackIsEmpty(axis_, item.Index())) return;
    throw EGridPanelException{axis_.Vertical ? "Cannot delete a row that contains controls"
                                             : "Cannot delete a column that contains controls"};
}

void TControlItem::BeforeDestruction() {
    // The item lets go first, so a search by control no longer finds it while the control leaves
    // its parent. That step may destroy the control and empty the weak pointer, hence the second
    // test before Free.
    const Weak<TControl> control = std::exchange(control_, {});
    const TXPTillerCustomGridPanel* grid = GridPanel();
    if (control && grid && !grid->ComponentState().HasAny({csLoading, csUpdating, csDestroying})) {
        control->SetParent(nullptr);
        // One without an owner belongs to whoever made it.
        if (control && control->Owner()) control->Free();
    }
    TCollectionItem::BeforeDestruction();
}

void TControlItem::Assign(const TControlItem& source) {
    // Checked before anything is written, so a refused control leaves the item as it was.
    CheckControl(source.control_, GridPanel());
    control_ = source.control_;
    cell_ = source.cell_;
    Changed();
}

void TControlItem::SetControl(TControl* value) {
    if (value == control_) return;
    CheckControl(value, GridPanel());
    control_ = value;
    Changed();
}

// With `moveOccupant` two items trade places: when A goes from (0, 0) to (1, 0), the item found
// there first moves to (0, 0), and A follows. Both inner calls pass false, which ends the
// recursion. In between the two share a cell, so alignment has to wait.
void TControlItem::MoveToCell(TPoint cell, bool pushed, bool moveOccupant) {
    if (cell == cell_) return;
    if (TXPTillerCustomGridPanel* grid = GridPanel(); grid && moveOccupant) {
        const auto suspended = grid->SuspendAlign();
        TControlItem* occupant = grid->ControlCollection().ItemAtCell(cell.X, cell.Y);
        if (occupant) occupant->MoveToCell(cell_, false, false);
        return MoveToCell(cell, pushed, false);
    }
    cell_ = cell;
    // A pushed move adds one and any other takes one away, but never below 0.
    pushCount_ = std::max(pushCount_ + (pushed ? 1 : -1), 0);
    Changed();
}

TXPTillerCustomGridPanel* TControlItem::GridPanel() const {
    return Collection() ? &static_cast<TControlCollection*>(Collection())->grid_ : nullptr;
}

void TControlItem::SetTrack(TAxis axis, int index) {
    const TXPTillerCustomGridPanel* grid = GridPanel();
    if (index == axis.Of(cell_)) return;
    // Without a panel, or while it loads, the index is stored unchecked and no other item moves.
    // Later it must name an existing track, and an occupant swaps places with this item.
    if (!grid || grid->IsLoading()) {
        cell_ = axis.With(cell_, index);
    } else {
        grid->Map().CheckIndex(axis, index);
        MoveToCell(axis.With(cell_, index), false, true);
    }
}

void TControlItem::SetSpan(TAxis axis, TCellSpan value) {
    if (value == axis.Of(span_)) return;
    if (value < 1) throw EGridPanelException{Format("'%d' is not a valid span", value)};
    TXPTillerCustomGridPanel* grid = GridPanel();
    if (!grid) return;
    // The rearrangement is worked out before anything changes. If there is no plan, the span stays
    // as it is without an error.
    const auto plan = PlanSpan(grid->Map(), Index(), axis, value);
    if (!plan) return;

    const auto suspended = grid->SuspendAlign();
    // The tracks must exist before items move onto them. The moves that follow carry their final
    // cells, so they swap no occupants.
    for (const TAxis growing : kBothAxes)
        while (grid->Tracks(growing).Count() < growing.Of(plan->Size)) grid->AddAutoTrack(growing);
    for (const auto& [item, cell, pushed] : plan->Moves)
        grid->ControlCollection()[item].MoveToCell(cell, pushed, false);
    span_ = axis.With(span_, value);
    // Comes after the new span is stored, because the tracks it gives up still count as covered
    // until then.
    if (plan->Trim) grid->DropEmptyAutoTracks(*plan->Trim);
    Changed();
}

void TControlCollection::Assign(const TControlCollection& source) {
    if (&source == this) return;
    const auto update = UpdateScope(*this);
    // The controls that stay must not be freed with their old items.
    for (const TControlItem& item : source.Items()) RemoveControl(item.GetControl());
    Clear();
    for (const TControlItem& item : source.Items()) Add().Assign(item);
}

TControlItem* TControlCollection::ItemAtCell(int column, int row) const {
    // Spans count: an item two columns wide at (0, 0) is also found at (1, 0). If several cover
    // the cell, the first in the collection wins.
    for (TControlItem& item : Items())
        if (item.Place().Cells().Contains({column, row})) return &item;
    return nullptr;
}

TControl* TControlCollection::ControlAtCell(int column, int row) const {
    const TControlItem* item = ItemAtCell(column, row);
    return item ? item->GetControl() : nullptr;
}

int TControlCollection::IndexOfControl(const TControl* control) const {
    // A null `control` finds the first item that has none.
    for (int index = 0; index < Count(); ++index)
        if ((*this)[index].GetControl() == control) return index;
    return -1;
}

void TControlCollection::AddControl(TControl* control, int column, int row) {
    if (IndexOfControl(control) >= 0) return;
    CheckControl(control, &grid_);
    const auto suspended = grid_.SuspendAlign();
    // The cell is chosen before the new item joins the collection, so the item cannot stand in its
    // own way. It then starts at kNoCell, which differs from any real cell, so MoveToCell does not
    // return early.
    const TPoint cell = MakeRoom({column, row});
    TControlItem& item = Add();
    item.control_ = control;
    item.cell_ = kNoCell;
    item.MoveToCell(cell, false, true);
}

// Empties the item before deleting it, so that BeforeDestruction finds no control to detach or
// free. At most one item goes, the last that matches.
void TControlCollection::RemoveControl(const TControl* control) {
    for (int index = Count() - 1; index >= 0; --index) {
        if ((*this)[index].GetControl() != control) continue;
        (*this)[index].control_ = {};
        return Delete(index);
    }
}

void TControlCollection::Update(TCollectionItem* /*item*/) {
    grid_.CellsChanged();
}

TPoint TControlCollection::MakeRoom(TPoint wanted) {
    for (;;) {
        // Taken afresh on each pass, since the one before has added a track.
        const TGridMap map = grid_.Map();
        if (const auto cell = map.FirstFreeCell(wanted)) return *cell;
        // No number of rows makes a cell in a grid without a column.
        const TAxis axis = map.GrowthAxis();
        // In a grid without tracks that grows by rows, the first pass adds a column and the second
        // a row.
        grid_.AddAutoTrack(axis.Across().Of(map.Size) == 0 ? axis.Across() : axis);
    }
}

}  // namespace kv
