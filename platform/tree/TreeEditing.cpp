#include "platform/tree/VirtualStringTree.h"

// The life of a cell editor.

namespace kv {

bool TVirtualStringTree::EditNode(TVirtualNode* node, int column) {
    const Watch alive{this};
    EndEditNode();
    if (!alive || !node || !Has(toEditable) || GetColumnBounds(column).Index == NoColumn) return false;
    bool allowed = true;
    Fire(OnEditing, this, node, column, allowed);
    if (!alive || !allowed) return false;
    Ref<IVTEditLink> link;
    Fire(OnCreateEditor, this, node, column, link);
    if (!alive || !link || !link->PrepareEdit(this, node, column) || !alive) return false;

    SetFocusedNode(node);
    SetFocusedColumn(column);
    ScrollIntoView(node, column);
    edit_ = {link, node, column};
    PlaceEditor();
    if (link->BeginEdit()) return true;
    CancelEditNode();
    return false;
}

bool TVirtualStringTree::EditFocusedRow() {
    std::vector<int> columns = header_.Columns().VisibleOrder();
    std::ranges::stable_partition(columns, [this](int column) { return column == focusedColumn_; });
    TVirtualNode* node = focusedNode_ ? focusedNode_ : GetFirst();
    const Watch alive{this};
    return std::ranges::any_of(columns, [&](int column) { return alive && EditNode(node, column); });
}

void TVirtualStringTree::PlaceEditor() {
    if (IsEditing()) edit_.Link->SetBounds(GetDisplayRect(edit_.Node, edit_.Column));
}

bool TVirtualStringTree::EditorHasFocus() const {
    return HandleAllocated() && IsChild(WindowIfAny(), GetFocus());
}

void TVirtualStringTree::EditorLostFocus() {
    if (IsEditing() && HandleAllocated()) Post(kCheckEditorFocus);
}

void TVirtualStringTree::DoExit() {
    const Weak<TVirtualStringTree> alive{this};
    EndEditNode();
    if (alive) TCustomControl::DoExit();
}

/// The edit is over before the link hears of it, so nothing that the link causes can close it again.
void TVirtualStringTree::CloseEdit(bool (IVTEditLink::*close)()) {
    const Ref<IVTEditLink> link = std::exchange(edit_, {}).Link;
    if (!link) return;
    const Weak<TVirtualStringTree> alive{this};
    const Finally release{[&] {
        if (!alive || !HandleAllocated()) return;
        closedLink_ = link;
        Post(kReleaseEditor);
    }};
    if (EditorHasFocus()) SetFocus();
    if (alive) ((*link).*close)();
}

}  // namespace kv
