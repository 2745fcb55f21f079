#pragma once

#include "platform/forms/Geometry.h"
#include "platform/forms/Types.h"
#include "platform/rtl/Windows.h"

namespace kv {

struct TMessage {
    UINT Msg;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;

    /// The point of a mouse or hit-test message.
    TPoint Pos() const { return {static_cast<short>(LOWORD(LParam)), static_cast<short>(HIWORD(LParam))}; }
    /// The device context of a paint, erase or colour message.
    HDC DC() const { return reinterpret_cast<HDC>(WParam); }
    /// What `LParam` points to.
    template <class T>
    T* Pointer() const {
        return reinterpret_cast<T*>(LParam);
    }
};

inline LPARAM PointToLParam(TPoint point) {
    return MAKELPARAM(point.X, point.Y);
}

/// Notifications between controls.
enum : UINT {
    CM_ACTIVATE = 0xB000,
    CM_DEACTIVATE,
    /// To a form and all its windowed controls on a mouse press; `LParam` is the pressed control.
    CM_CANCELMODE,
    /// To a form: Tab, an arrow, Enter or Esc that the focused control does not want. 1 means handled.
    CM_DIALOGKEY,
    /// To all controls of a form: a character that may be an accelerator. 1 means handled.
    CM_DIALOGCHAR,
    /// To a form and all its windowed controls; `LParam` is the control that has the focus now.
    CM_FOCUSCHANGED,
    /// To the focused control: 1 keeps the dialog key in `WParam` from the form.
    CM_WANTSPECIALKEY,
    CM_PARENTFONTCHANGED,
    CM_PARENTCOLORCHANGED,
    CM_PARENTSHOWHINTCHANGED,
    CM_PARENTBIDIMODECHANGED,
    CM_PARENTCTL3DCHANGED,
    /// Not 0 when the point belongs to the control.
    CM_HITTEST,
    CM_VISIBLECHANGED,
    CM_ENABLEDCHANGED,
    CM_COLORCHANGED,
    CM_FONTCHANGED,
    CM_CTL3DCHANGED,
    CM_TEXTCHANGED,
    /// These two go on to the parent, with the child in `LParam`.
    CM_MOUSEENTER,
    CM_MOUSELEAVE,
    /// Sent by `Changed`, and on to the parent; `LParam` is the control.
    CM_CHANGED,
    /// To a parent: the control in `WParam` was inserted (`LParam` not 0) or is about to be removed.
    CM_CONTROLCHANGE,
    CM_ISTOOLCONTROL,
    CM_DOCKCLIENT,
    CM_SHOWINGCHANGED,
    /// The focus entered or left the control or its children.
    CM_ENTER,
    CM_EXIT,
    /// An arrow key has just brought the focus to the control.
    CM_ARROWEDONTO,
};
static_assert(CM_SHOWINGCHANGED == 0xB019);

/// What Windows tells a parent about a child goes back to the child under these numbers. Keys are offered
/// likewise before they are dispatched; a result other than 0 swallows the key.
enum : UINT {
    CN_BASE = 0xBC00,
    CN_COMMAND = CN_BASE + WM_COMMAND,
    CN_DRAWITEM = CN_BASE + WM_DRAWITEM,
    CN_MEASUREITEM = CN_BASE + WM_MEASUREITEM,
    CN_CTLCOLOREDIT = CN_BASE + WM_CTLCOLOREDIT,
    CN_CTLCOLORLISTBOX = CN_BASE + WM_CTLCOLORLISTBOX,
    CN_CTLCOLORBTN = CN_BASE + WM_CTLCOLORBTN,
    CN_CTLCOLORSTATIC = CN_BASE + WM_CTLCOLORSTATIC,
    CN_KEYDOWN = CN_BASE + WM_KEYDOWN,
    CN_CHAR = CN_BASE + WM_CHAR,
    CN_SYSCHAR = CN_BASE + WM_SYSCHAR,
};

/// The keys and buttons that a mouse message reports in its `WParam`.
TShiftState MouseShiftState(WPARAM keys);
/// The keys and buttons that are down as of the message in hand.
TShiftState KeyboardShiftState();

}  // namespace kv
