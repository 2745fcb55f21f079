#include "platform/forms/Form.h"
#include "platform/forms/WinControl.h"

namespace kv {
namespace {

bool IsPointerMessage(UINT msg) {
    return msg >= WM_MOUSEMOVE && msg <= WM_MBUTTONDBLCLK;
}

bool IsOwnNotification(UINT msg) {
    return msg >= CM_ACTIVATE && msg < CN_BASE + WM_USER;
}

/// The `DLGC_` flag with which a window keeps `key` from its form; 0 for a key that no form wants.
LRESULT DialogCodeFor(WPARAM key) {
    switch (key) {
        case VK_TAB: return DLGC_WANTTAB;
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN: return DLGC_WANTARROWS;
        case VK_RETURN:
        case VK_ESCAPE: return DLGC_WANTALLKEYS;
        default: return 0;
    }
}

}  // namespace

/// Takes the messages that are not for `WndProc`: those of windowless children, and a focus that moved on.
bool TWinControl::Intercept(TMessage& message) {
    if (message.Msg == WM_SETFOCUS) return !AcceptFocus();
    if (message.Msg == WM_CONTEXTMENU) return RouteContextMenu(message);
    if (message.Msg == WM_CANCELMODE) {
        TControl* holder = GetCaptureControl();
        if (holder && holder->parent_ == this && GetCapture() == window_.Get())
            holder->Perform(WM_CANCELMODE);
    }
    return IsPointerMessage(message.Msg) && RouteMouse(message);
}

bool TWinControl::RouteMouse(TMessage& message) {
    TControl* target =
        GetCapture() == window_.Get() ? GetCaptureControl() : ControlAtPos(message.Pos(), false);
    if (!target || target == this) return false;
    // A windowless control's context menu comes about through its parent's window.
    TMessage original = message;
    const Weak<TWinControl> self{this};
    message.Result = target->Perform(message.Msg, message.WParam,
                                     PointToLParam(message.Pos() - target->bounds_.TopLeft()));
    if (self && message.Msg == WM_RBUTTONUP) DefaultHandler(original);
    return true;
}

bool TWinControl::RouteContextMenu(TMessage& message) {
    TControl* target = ControlAtPos(ScreenToClient(message.Pos()), false);
    if (target) target->Dispatch(message);
    return message.Result != 0;
}

bool TWinControl::AcceptFocus() {
    TForm* form = ParentForm();
    return !form || form->SetFocusedControl(*this);
}

void TWinControl::WndProc(TMessage& message) {
    switch (message.Msg) {
        case WM_PAINT: return HandlePaint(message);
        case WM_ERASEBKGND:
            if (!DoubleBuffered || message.WParam == static_cast<WPARAM>(message.LParam))
                FillRect(message.DC(), GetClientRect().Native(), brush_.Handle());
            message.Result = 1;
            return;
        case WM_NCCALCSIZE:
            DefaultHandler(message);
            InflateRect(message.Pointer<RECT>(), -borderWidth_, -borderWidth_);
            return;
        case WM_NCPAINT: DefaultHandler(message); return PaintBorder();
        case WM_WINDOWPOSCHANGED: SyncBounds(); break;
        case WM_SIZE:
            DefaultHandler(message);
            if (message.WParam != SIZE_MINIMIZED) Realign();
            return;
        // A multi-line edit sends this to its parent on Esc.
        case WM_CLOSE: return;
        case WM_SETCURSOR: return HandleSetCursor(message);
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
        case WM_KEYUP:
        case WM_SYSKEYUP:
        case WM_CHAR:
            if (DoKeyMessage(message)) return;
            break;
        case WM_COMMAND:
        case WM_DRAWITEM:
        case WM_MEASUREITEM:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORSTATIC: return Reflect(message);
        case CN_CTLCOLOREDIT:
        case CN_CTLCOLORLISTBOX:
        case CN_CTLCOLORBTN:
        case CN_CTLCOLORSTATIC: return HandleControlColor(message);
        case CN_KEYDOWN: return HandleDialogKey(message);
        case CN_CHAR:
        case CN_SYSCHAR: return HandleAccelerator(message);
        case CM_CANCELMODE:
        case CM_FOCUSCHANGED:
        case CM_DIALOGCHAR: return Broadcast(message);
        case CM_ENTER: return DoEnter();
        case CM_EXIT: return DoExit();
        case CM_VISIBLECHANGED:
            if (!visible_) LeaveFocus();
            return UpdateControlState();
        case CM_SHOWINGCHANGED: return HandleShowingChanged();
        case CM_ENABLEDCHANGED: return HandleEnabledChanged();
        case CM_COLORCHANGED: brush_.SetColor(color_); break;
        case CM_FONTCHANGED:
            if (window_) Perform(WM_SETFONT, reinterpret_cast<WPARAM>(font_.Handle()), FALSE);
            break;
        case CM_CTL3DCHANGED: return NotifyChildren(CM_PARENTCTL3DCHANGED);
        case CM_PARENTCTL3DCHANGED:
            if (parent_ && parentCtl3D_ && Changes(ctl3D_, parent_->ctl3D_)) Perform(CM_CTL3DCHANGED);
            return;
    }
    TControl::WndProc(message);
}

void TWinControl::DefaultHandler(TMessage& message) {
    if (window_ && !IsOwnNotification(message.Msg))
        message.Result =
            CallWindowProcW(classProcedure_, window_.Get(), message.Msg, message.WParam, message.LParam);
}

bool TWinControl::DoKeyMessage(TMessage& message) {
    const Weak<TWinControl> self{this};
    if (message.Msg == WM_CHAR) {
        auto key = static_cast<wchar_t>(message.WParam);
        KeyPress(key);
        message.WParam = key;
    } else {
        auto key = static_cast<WORD>(message.WParam);
        if (message.Msg == WM_KEYDOWN || message.Msg == WM_SYSKEYDOWN)
            KeyDown(key, KeyboardShiftState());
        else
            KeyUp(key, KeyboardShiftState());
        message.WParam = key;
    }
    return message.WParam == 0 || !self;
}

void TWinControl::HandleSetCursor(TMessage& message) {
    if (reinterpret_cast<HWND>(message.WParam) == window_.Get() && LOWORD(message.LParam) == HTCLIENT) {
        const TControl* child = ControlAtPos(ScreenToClient(CursorPos()), false);
        const TCursor cursor = child && child->Cursor != crDefault ? child->Cursor : Cursor;
        if (cursor != crDefault) {
            SetCursor(CursorHandle(cursor));
            message.Result = 1;
            return;
        }
    }
    DefaultHandler(message);
}

void TWinControl::HandleDialogKey(TMessage& message) {
    const LRESULT wanted = DialogCodeFor(message.WParam);
    TForm* form = ParentForm();
    if (!wanted || !form || Perform(CM_WANTSPECIALKEY, message.WParam)) return;
    const LRESULT code = Perform(WM_GETDLGCODE);
    // An edit asks for all keys because of Enter; it has no use for Esc.
    const bool escapesEdit = message.WParam == VK_ESCAPE && (code & DLGC_HASSETSEL);
    if (!(code & wanted) || escapesEdit)
        message.Result = form->Perform(CM_DIALOGKEY, message.WParam, message.LParam);
}

void TWinControl::HandleAccelerator(TMessage& message) {
    TForm* form = ParentForm();
    if (!form || message.WParam <= ' ') return;
    if (message.Msg == CN_SYSCHAR || !(Perform(WM_GETDLGCODE) & DLGC_WANTCHARS))
        message.Result = form->Perform(CM_DIALOGCHAR, message.WParam, message.LParam);
}

void TWinControl::HandleEnabledChanged() {
    if (!enabled_) LeaveFocus();
    if (window_ && !IsDesigning()) EnableWindow(window_.Get(), enabled_);
    Invalidate();
    // Some controls look disabled when a parent is.
    for (TWinControl* child : TabOrderList()) child->Invalidate();
}

void TWinControl::HandleShowingChanged() {
    if (!window_) return;
    SetWindowPos(window_.Get(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE |
                     (showing_ ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

void TWinControl::HandleControlColor(TMessage& message) {
    SetTextColor(message.DC(), ColorToRGB(font_.GetColor()));
    SetBkColor(message.DC(), ColorToRGB(brush_.GetColor()));
    message.Result = reinterpret_cast<LRESULT>(brush_.Handle());
}

/// Sends what Windows tells a parent back to the child that it is about.
void TWinControl::Reflect(TMessage& message) {
    const bool namesChildById = message.Msg == WM_DRAWITEM || message.Msg == WM_MEASUREITEM;
    TWinControl* child =
        FindNearestControl(namesChildById ? GetDlgItem(window_.Get(), static_cast<int>(message.WParam))
                                          : message.Pointer<HWND__>());
    if (!child || child->parent_ != this) return DefaultHandler(message);
    message.Result = child->Perform(CN_BASE + message.Msg, message.WParam, message.LParam);
}

}  // namespace kv
