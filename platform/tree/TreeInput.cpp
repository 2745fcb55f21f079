#include "platform/tree/VirtualStringTree.h"

// What the mouse and the keyboard do to the tree.

namespace kv {

namespace {

bool IsRowKey(WORD key) {
    return key == VK_UP || key == VK_DOWN || key == VK_PRIOR || key == VK_NEXT || key == VK_HOME ||
           key == VK_END;
}

}  // namespace

void TVirtualStringTree::HandlePress(TMessage& message, TMouseButton button) {
    const Watch alive{this};
    if (IsEditing()) {
        EndEditNode();
        // If that brought up a message box, the press is long over.
        if (!alive || GetKeyState(button == mbLeft ? VK_LBUTTON : VK_RBUTTON) >= 0) return;
    }
    SetFocus();
    if (!alive) return;

    const THitInfo hit = pressed_ = HitTest(message.Pos());
    // On a caption, a box or a button, a quick second click is just another click.
    if (message.Msg == WM_LBUTTONDBLCLK && hit.Part != hpCell && hit.Part != hpNowhere)
        message.Msg = WM_LBUTTONDOWN;
    TShiftState shift = MouseShiftState(message.WParam);
    shift.Put(ssDouble, message.Msg == WM_LBUTTONDBLCLK);

    if (hit.Part == hpDivider)
        dragBase_ = header_.Columns()[hit.Column].GetWidth() - message.Pos().X;
    else if (hit.Node)
        PressRow(hit, button, shift);
    else if (!hit.InHeader() && button == mbLeft && !shift.HasAny({ssShift, ssCtrl}))
        ClearSelection();
    if (alive) TCustomControl::WndProc(message);
}

void TVirtualStringTree::PressRow(const THitInfo& hit, TMouseButton button, TShiftState shift) {
    if (button == mbRight && !Has(toRightClickSelect)) return;
    if (button == mbLeft && hit.Part == hpExpandButton) return SetExpanded(hit.Node, !hit.Node->IsExpanded());

    SetFocusedColumn(Has(toExtendedFocus) ? hit.Column : header_.MainColumn());
    if (button == mbLeft && hit.Part == hpCheckBox) {
        SetFocusedNode(hit.Node);
        ToggleCheck(hit.Node);
    } else if (GetSelected(hit.Node) && (button == mbRight || shift.Has(ssDouble))) {
        SetFocusedNode(hit.Node);
    } else {
        Choose(hit.Node, shift);
    }
}

void TVirtualStringTree::HandleMove(TPoint at, TShiftState shift) {
    const bool dragging = shift.Has(ssLeft) && GetMouseCapture();
    if (dragging && pressed_.Part == hpDivider)
        return header_.Columns()[pressed_.Column].SetWidth(dragBase_ + at.X);
    SetHot(HitTest(at));
    if (dragging && pressed_.Part == hpCell && !Has(toDisableDrawSelection) && hot_.Node &&
        hot_.Node != focusedNode_)
        Choose(hot_.Node, shift + TShiftState{ssShift});
}

void TVirtualStringTree::SetHot(const THitInfo& hit) {
    const THitInfo before = std::exchange(hot_, hit);
    if (before == hit) return;
    if (Has(toHotTrack) && before.Node != hit.Node) return Redraw();
    const TRect band{0, 0, ClientWidth(), header_.ShownHeight()};
    if (header_.Options.Has(hoHotTrack) && (before.InHeader() || hit.InHeader()) && HandleAllocated())
        InvalidateRect(Handle(), band.Native(), FALSE);
}

void TVirtualStringTree::HandleRelease(TMessage& message, TMouseButton button) {
    const Weak<TVirtualStringTree> alive{this};
    const bool clicksHeader = pressed_.Part == hpHeader && HitTest(message.Pos()) == pressed_;
    const int column = pressed_.Column;
    TCustomControl::WndProc(message);
    if (!alive) return;
    pressed_ = {};
    if (clicksHeader && (column == NoColumn || header_.Columns()[column].GetOptions().Has(coAllowClick)))
        Fire(OnHeaderClick, header_, column, button, MouseShiftState(message.WParam), message.Pos());
}

void TVirtualStringTree::Click() {
    if (pressed_.InHeader()) return;
    const Weak<TVirtualStringTree> alive{this};
    if (pressed_.Column != NoColumn) Fire(OnColumnClick, this, pressed_.Column, KeyboardShiftState());
    if (alive) TCustomControl::Click();
}

/// False leaves the choice to the control's own cursor.
bool TVirtualStringTree::ChooseCursor(const TMessage& message) {
    if (reinterpret_cast<HWND>(message.WParam) != Handle() || LOWORD(message.LParam) != HTCLIENT)
        return false;
    const THitInfo hit = HitTest(ScreenToClient(CursorPos()));
    TCursor cursor = hit.Part == hpDivider ? crHSplit : crDefault;
    if (!hit.InHeader()) Fire(OnGetCursor, this, cursor);
    if (cursor == crDefault) return false;
    SetCursor(CursorHandle(cursor));
    return true;
}

void TVirtualStringTree::KeyDown(WORD& key, TShiftState shift) {
    const Watch alive{this};
    TCustomControl::KeyDown(key, shift);
    if (!alive || key == 0 || shift.Has(ssAlt)) return;
    EndEditNode();
    if (alive && GetFirst() && HandleKey(key, shift)) key = 0;
}

bool TVirtualStringTree::HandleKey(WORD key, TShiftState shift) {
    if (IsRowKey(key)) {
        const int row = std::clamp(RowAfterKey(key), 0, nodes_.RowCount() - 1);
        const bool keepsSelection = shift.Has(ssCtrl) && !shift.Has(ssShift) && Has(toMultiSelect);
        keepsSelection ? SetFocusedNode(nodes_.Rows()[row]) : Choose(nodes_.Rows()[row], shift);
    } else if (key == VK_LEFT || key == VK_RIGHT) {
        MoveSideways(key == VK_RIGHT);
    } else if (key == VK_SPACE) {
        HandleSpace(shift);
    } else if (key == 'A' && shift.Has(ssCtrl)) {
        SelectAll(true);
    } else {
        return (key == VK_F2 || key == VK_RETURN) && EditFocusedRow();
    }
    return true;
}

/// May lie beyond either end. The page keys go to the edge of the view first, and turn the page from there.
int TVirtualStringTree::RowAfterKey(WORD key) {
    const int row = focusedNode_ ? nodes_.RowOf(*focusedNode_) : -1;
    const int page = RowArea().Height();
    const int firstShown = offset_.Y == 0 ? 0 : nodes_.RowAt(offset_.Y - 1) + 1;
    const int lastShown = nodes_.RowAt(offset_.Y + page) - 1;
    switch (key) {
        case VK_UP: return row - 1;
        case VK_DOWN: return row + 1;
        case VK_HOME: return 0;
        case VK_END: return nodes_.RowCount();
        case VK_PRIOR:
            if (row > firstShown) return firstShown;
            return std::min(row - 1,
                            nodes_.RowAt(nodes_.RowTop(row + 1) - page + GetDefaultNodeHeight() - 1));
        default:
            if (row < lastShown) return lastShown;
            return std::max(row + 1, nodes_.RowAt(nodes_.RowTop(std::max(row, 0)) + page) - 1);
    }
}

/// Opens or closes a parent, else goes to the next cell where cells are edited, else scrolls.
void TVirtualStringTree::MoveSideways(bool right) {
    if (focusedNode_ && focusedNode_->HasChildren() && focusedNode_->IsExpanded() != right)
        return SetExpanded(focusedNode_, right);
    if (focusedNode_ && focusedNode_->Parent() && !right && offset_.X == 0)
        return Choose(focusedNode_->Parent(), {});

    const std::vector<int> order = header_.Columns().VisibleOrder();
    if (!focusedNode_ || order.empty() || !Has(toEditable) || !Has(toExtendedFocus))
        return HandleScroll(SB_HORZ, right ? SB_LINERIGHT : SB_LINELEFT);
    const auto found = std::ranges::find(order, focusedColumn_);
    const int place = found == order.end() ? 0 : static_cast<int>(found - order.begin()) + (right ? 1 : -1);
    SetFocusedColumn(order[std::clamp(place, 0, static_cast<int>(order.size()) - 1)]);
    ScrollIntoView(focusedNode_, focusedColumn_);
}

void TVirtualStringTree::HandleSpace(TShiftState shift) {
    if (!focusedNode_) SetFocusedNode(GetFirst());
    ShowsCheckBox(*focusedNode_) ? ToggleCheck(focusedNode_) : Choose(focusedNode_, shift);
}

}  // namespace kv
