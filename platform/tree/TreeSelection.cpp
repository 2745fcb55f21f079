#include "platform/tree/VirtualStringTree.h"

// The tree's ticks, selection and focus.

namespace kv {

TCheckType TVirtualStringTree::GetCheckType(TVirtualNode* node) {
    InitNodes();
    return TNodeStore::GetCheckType(*node);
}

void TVirtualStringTree::SetCheckType(TVirtualNode* node, TCheckType value) {
    InitNodes();
    TNodeStore::SetCheckType(*node, value);
    Redraw();
}

TCheckState TVirtualStringTree::GetCheckState(TVirtualNode* node) {
    InitNodes();
    return checked_.Has(node->Id()) ? csCheckedNormal : csUncheckedNormal;
}

void TVirtualStringTree::SetCheckState(TVirtualNode* node, TCheckState value) {
    InitNodes();
    if (checked_.Put(node->Id(), value == csCheckedNormal)) Redraw();
}

void TVirtualStringTree::CheckSelectedRoots() {
    InitNodes();
    checked_.CopyWithin(nodes_.RootSet(), selected_);
    Redraw();
}

void TVirtualStringTree::ToggleCheck(TVirtualNode* node) {
    const TCheckType type = GetCheckType(node);
    const bool wasChecked = checked_.Has(node->Id());
    if (type == ctRadioButton) {
        if (wasChecked) return;
        for (const TVirtualNode* sibling : nodes_.Siblings(*node))
            if (TNodeStore::GetCheckType(*sibling) == ctRadioButton) checked_.Put(sibling->Id(), false);
    }
    if (type != ctButton) checked_.Put(node->Id(), !wasChecked);
    Redraw();
    Fire(OnChecked, this, node);
}

bool TVirtualStringTree::ShowsCheckBox(const TVirtualNode& node) const {
    return Has(toCheckSupport) && TNodeStore::GetCheckType(node) != ctNone;
}

TVirtualNode* TVirtualStringTree::FindFrom(TVirtualNode* node, const TNodeSet& members) const {
    while (node && !members.Has(node->Id())) node = nodes_.Next(*node);
    return node;
}

void TVirtualStringTree::SetSelected(TVirtualNode* node, bool value) {
    if (!node || GetSelected(node) == value) return;
    if (!Has(toMultiSelect)) selected_.Clear();
    selected_.Put(node->Id(), value);
    SelectionChanged(node);
}

void TVirtualStringTree::SelectAll(bool visibleOnly) {
    if (!Has(toMultiSelect)) return;
    TNodeSet selection = selected_;
    selection.CopyWithin(nodes_.RootSet(), nodes_.RootSet());
    if (nodes_.IsNested()) {
        for (int id = 0; id < nodes_.Count(); ++id)
            if (!visibleOnly || nodes_.RowOf(*nodes_.ById(id)) >= 0) selection.Put(id, true);
    }
    Select(std::move(selection), nullptr);
}

void TVirtualStringTree::Select(TNodeSet selection, TVirtualNode* node) {
    if (selection == selected_) return;
    selected_ = std::move(selection);
    SelectionChanged(node);
}

void TVirtualStringTree::SelectionChanged(TVirtualNode* node) {
    if (updateCount_ > 0) {
        changePending_ = true;
        return;
    }
    Redraw();
    Fire(OnChange, this, node);
}

/// Moves the focus to a row and selects as a click does: that row alone, with Ctrl one more or one fewer,
/// with Shift all from the anchor on.
void TVirtualStringTree::Choose(TVirtualNode* node, TShiftState shift) {
    const bool adds = shift.Has(ssCtrl) && Has(toMultiSelect);
    const int anchorRow = anchor_ && shift.Has(ssShift) && Has(toMultiSelect) ? nodes_.RowOf(*anchor_) : -1;
    TNodeSet selection = adds ? selected_ : TNodeSet{};
    TVirtualNode* anchor = anchorRow < 0 ? node : anchor_;
    if (anchorRow < 0) {
        selection.Put(node->Id(), !selection.Has(node->Id()));
    } else {
        const int nodeRow = nodes_.RowOf(*node);
        const TNodeList& rows = nodes_.Rows();
        for (int row = std::min(anchorRow, nodeRow); row <= std::max(anchorRow, nodeRow); ++row)
            selection.Put(rows[row]->Id(), true);
    }
    SetFocusedNode(node);
    anchor_ = anchor;
    Select(std::move(selection), node);
}

void TVirtualStringTree::SetFocusedNode(TVirtualNode* node) {
    anchor_ = node;
    if (Changes(focusedNode_, node)) Redraw();
    if (node) ScrollIntoView(node);
}

void TVirtualStringTree::SetFocusedColumn(int value) {
    if (Changes(focusedColumn_, value)) Redraw();
}

}  // namespace kv
