#include "controls/base/KvCustomCombo.h"

#include <algorithm>

#include "controls/base/EditInput.h"
#include "platform/forms/Application.h"

namespace kv {
namespace {

constexpr TSize kDefaultSize{130, 25};
/// The list's upper and lower border lines.
constexpr int kListBorders = 2;

}  // namespace

TKvCustomCombo::TKvCustomCombo() {
    ControlStyle = {csCaptureMouse, csSetCaption, csDoubleClicks, csFixedHeight, csReflector};
    TabStop = true;
}

void TKvCustomCombo::AfterConstruction() {
    TKvCustomListControl::AfterConstruction();
    items_ = GetItemsClass()(*this);
    SetBounds(0, 0, kDefaultSize.cx, kDefaultSize.cy);
    SetParentColor(false);
}

int TKvCustomCombo::GetItemIndex() const {
    if (IsLoading()) return loadedIndex_;
    return list_.Window ? static_cast<int>(Ask(CB_GETCURSEL)) : itemIndex_;
}

void TKvCustomCombo::SetItemIndex(int value) {
    if (IsLoading()) {
        loadedIndex_ = value;
        return;
    }
    const int previous = GetItemIndex();
    itemIndex_ = value >= 0 && value < items_->Count() ? value : -1;
    if (itemIndex_ == previous) return;
    if (HandleAllocated())
        Send(CB_SETCURSEL, itemIndex_);
    else
        TKvCustomListControl::SetText(items_->Get(itemIndex_));
}

void TKvCustomCombo::SetMaxLength(int value) {
    if (Changes(maxLength_, std::max(value, 0)) && HandleAllocated()) Send(CB_LIMITTEXT, maxLength_);
}

void TKvCustomCombo::SetItemHeight(int value) {
    if (value > 0 && Changes(itemHeight_, value)) RecreateWnd();
}

void TKvCustomCombo::SetDroppedDown(bool value) {
    if (!value && !HandleAllocated()) return;
    Invalidate();
    Send(CB_SHOWDROPDOWN, value);
}

void TKvCustomCombo::Clear() {
    SetText({});
    items_->Clear();
}

void TKvCustomCombo::CopySelection(TKvCustomListControl& destination) {
    if (const int index = GetItemIndex(); index >= 0)
        destination.AddItem(items_->Get(index), items_->GetObject(index));
}

String TKvCustomCombo::GetText() const {
    return HasEditField() ? TKvCustomListControl::GetText() : items_->Get(GetItemIndex());
}

void TKvCustomCombo::SetText(const String& value) {
    if (!HasEditField() || value == GetText()) return;
    const int index = GetItemIndex();
    TKvCustomListControl::SetText(value);
    const bool namesItem = lstrcmpiW(ToWide(value).c_str(), ToWide(items_->Get(index)).c_str()) == 0;
    if (!IsLoading()) MarkItem(namesItem ? index : -1);
}

void TKvCustomCombo::MarkItem(int index) {
    itemIndex_ = index;
    if (list_.Window) SendMessageW(list_.Window, LB_SETCURSEL, index, 0);
}

void TKvCustomCombo::ItemInserted(int index) {
    if (index <= itemIndex_) ++itemIndex_;
}

void TKvCustomCombo::ItemDeleted(int index) {
    if (index <= itemIndex_) itemIndex_ = index == itemIndex_ ? -1 : itemIndex_ - 1;
}

bool TKvCustomCombo::Focused() const {
    const HWND focus = GetFocus();
    return focus && (focus == WindowIfAny() || focus == edit_.Window || focus == list_.Window);
}

LRESULT TKvCustomCombo::Ask(UINT msg, WPARAM wParam, LPARAM lParam) const {
    return HandleAllocated() ? SendMessageW(WindowIfAny(), msg, wParam, lParam) : 0;
}

void TKvCustomCombo::CreateWnd() {
    savedText_ = GetText();
    TKvCustomListControl::CreateWnd();
    Send(CB_LIMITTEXT, maxLength_);
}

COMBOBOXINFO TKvCustomCombo::Parts() {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (!GetComboBoxInfo(Handle(), &info)) RaiseLastOSError();
    return info;
}

void TKvCustomCombo::PrepareWindow() {
    const COMBOBOXINFO info = Parts();
    list_.Window = info.hwndList;
    if (IsChild(Handle(), list_.Window)) Subclass(list_);
    if (HasEditField()) {
        edit_.Window = info.hwndItem;
        Subclass(edit_);
    }

    items_->FillWindow();
    Send(CB_SETCURSEL, itemIndex_);
    SetText(std::exchange(savedText_, {}));
}

void TKvCustomCombo::Loaded() {
    TKvCustomListControl::Loaded();
    if (loadedIndex_ >= 0) SetItemIndex(std::exchange(loadedIndex_, -1));
}

void TKvCustomCombo::AdjustDropDown() {
    constexpr UINT kInPlace = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW;
    const int lines = std::max(std::min(GetItemCount(), dropDownCount_), 1);
    // The window gives its list whatever it is offered beyond its own height.
    const auto resizing = Resizing();
    SetWindowPos(Handle(), nullptr, 0, 0, GetWidth(), lines * GetItemHeight() + GetHeight() + kListBorders,
                 kInPlace | SWP_HIDEWINDOW);
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0, kInPlace | SWP_NOSIZE | (Showing() ? SWP_SHOWWINDOW : 0));
}

void TKvCustomCombo::Change() {
    Changed();
    Fire(OnChange, this);
}

void TKvCustomCombo::Select() {
    OnSelect ? Fire(OnSelect, this) : Change();
}

void TKvCustomCombo::AnnounceSelection() {
    const Weak<TControl> alive{this};
    Click();
    if (alive) Select();
}

void TKvCustomCombo::WndProc(TMessage& message) {
    switch (message.Msg) {
        case WM_DRAWITEM:
        case WM_MEASUREITEM: return DefaultHandler(message);
        case WM_WINDOWPOSCHANGED:
        case WM_SIZE:
            if (resizing_) return DefaultHandler(message);
            break;
        case WM_GETDLGCODE:
            DefaultHandler(message);
            if (GetDroppedDown()) message.Result |= DLGC_WANTALLKEYS;
            return;
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORSTATIC:
            message.Result = Perform(CN_BASE + message.Msg, message.WParam, message.LParam);
            return;
        case WM_KEYDOWN:
        case WM_CHAR:
            if (!HandleKey(message)) DefaultHandler(message);
            return;
        case WM_NCDESTROY: edit_ = list_ = {}; break;
        case CN_COMMAND: return HandleCommand(HIWORD(message.WParam));
        case CM_CANCELMODE:
            if (message.Pointer<TControl>() != this && GetDroppedDown()) SetDroppedDown(false);
            return;
        case CM_CTL3DCHANGED: RecreateWnd(); break;
    }
    TKvCustomListControl::WndProc(message);
}

void TKvCustomCombo::HandleCommand(WORD code) {
    switch (code) {
        case CBN_SELCHANGE: return HandleSelectionChanged();
        case CBN_SELENDCANCEL:
            // Not every system takes back an item that the mouse has merely passed over.
            if (GetDroppedDown()) HasEditField() ? MarkItem(itemIndex_) : SetItemIndex(itemIndex_);
            return;
        case CBN_DBLCLK: return DblClick();
        case CBN_SETFOCUS:
        case CBN_KILLFOCUS:
            isFocused_ = code == CBN_SETFOCUS;
            focusChanged_ = true;
            return;
        case CBN_EDITCHANGE:
            // Until the window is prepared, it is not the user who changes it.
            if (!edit_.Window) return;
            itemIndex_ = -1;
            return Change();
        case CBN_DROPDOWN: return HandleDropDown();
        case CBN_CLOSEUP: return CloseUp();
    }
}

void TKvCustomCombo::HandleDropDown() {
    const Weak<TControl> alive{this};
    focusChanged_ = false;
    DropDown();
    if (!alive) return;
    AdjustDropDown();
    if (!focusChanged_) return;
    // The handler has shown a dialog, or the like, and the press that opens the list is long over.
    Post(WM_CANCELMODE);
    if (!isFocused_) Post(CB_SHOWDROPDOWN, FALSE);
}

void TKvCustomCombo::HandleSelectionChanged() {
    itemIndex_ = GetItemIndex();
    // The window would update its edit field only after the handlers have read it.
    if (itemIndex_ >= 0) SetText(items_->Get(itemIndex_));
    AnnounceSelection();
}

bool TKvCustomCombo::HandleKey(TMessage& message) {
    if (DoKeyMessage(message)) return true;
    const bool accepts = message.WParam == VK_RETURN;
    if (message.Msg != WM_KEYDOWN && message.Msg != WM_CHAR) return false;
    if (!(accepts || message.WParam == VK_ESCAPE) || !GetDroppedDown()) return false;

    const Weak<TControl> alive{this};
    const int index = GetItemIndex();
    const bool chosen = accepts && index >= 0 && index != itemIndex_;
    if (chosen) itemIndex_ = index;
    SetDroppedDown(false);
    if (alive && chosen) HandleSelectionChanged();
    return true;
}

void TKvCustomCombo::Subclass(TChildWindow& child) {
    child.Procedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(child.Window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ChildProcedure)));
}

LRESULT CALLBACK TKvCustomCombo::ChildProcedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* combo = dynamic_cast<TKvCustomCombo*>(FindNearestControl(window));
    if (!combo) return DefWindowProcW(window, msg, wParam, lParam);
    TMessage message{msg, wParam, lParam};
    Application().Guard(
        [&] { window == combo->edit_.Window ? combo->EditWndProc(message) : combo->ListWndProc(message); });
    return message.Result;
}

void TKvCustomCombo::EditWndProc(TMessage& message) {
    if (message.Msg == WM_SYSCOMMAND) return Dispatch(message);
    ComboWndProc(message, edit_.Window, edit_.Procedure);
    if (message.Msg == WM_SETFONT) ResetEditMargins();
}

void TKvCustomCombo::ResetEditMargins() {
    if (edit_.Window) SendMessageW(edit_.Window, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
}

void TKvCustomCombo::ComboWndProc(TMessage& message, HWND window, WNDPROC procedure) {
    const Weak<TControl> alive{this};
    switch (message.Msg) {
        case WM_SETFOCUS:
            if (!AcceptFocus()) return;
            break;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            // The list only gets the keys that the edit field has passed on.
            if (window == list_.Window) break;
            [[fallthrough]];
        case WM_KEYUP:
        case WM_SYSKEYUP:
        case WM_CHAR:
            if (HandleKey(message)) return;
            break;
        case WM_RBUTTONUP: {
            if (!HasPopup()) break;
            TPoint at = message.Pos();
            MapWindowPoints(window, Handle(), at.Native(), 1);
            message.Result = Perform(message.Msg, message.WParam, PointToLParam(at));
            return;
        }
        case WM_GETDLGCODE:
            if (!GetDroppedDown()) break;
            message.Result = DLGC_WANTALLKEYS;
            return;
        case WM_NCHITTEST:
            if (!IsDesigning()) break;
            message.Result = HTTRANSPARENT;
            return;
    }
    if (window == edit_.Window && FilterEditInput(window, message, lmSingleLine)) return;
    message.Result = CallWindowProcW(procedure, window, message.Msg, message.WParam, message.LParam);
    if (alive && message.Msg == WM_LBUTTONDBLCLK && ControlStyle.Has(csDoubleClicks)) DblClick();
}

bool TKvCustomCombo::HasPopup() const {
    for (const TControl* control = this; control; control = control->GetParent())
        if (control->GetPopupMenu()) return true;
    return false;
}

}  // namespace kv
