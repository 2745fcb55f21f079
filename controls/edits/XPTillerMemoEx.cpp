/*
 * Insets a memo's text within its side lines and redraws the frame whenever the memo scrolls or
 * its text changes.
 */
#include "controls/edits/XPTillerMemoEx.h"

namespace kv {

TRect TXPTillerMemoEx::EditRect(TRect area) const {
    AdjustSideRect(area);
    return {area.Left + GetTextLeftSpace(), area.Top + textTopSpace_, area.Right - GetTextRightSpace(),
            area.Bottom - textBottomSpace_};
}

void TXPTillerMemoEx::WndProc(TMessage& message) {
    switch (message.Msg) {
        case WM_MOUSEWHEEL:
            // One wheel message moves one line, whatever its delta. The WM_VSCROLL sent here also
            // redraws the frame.
            Send(WM_VSCROLL, GET_WHEEL_DELTA_WPARAM(message.WParam) > 0 ? SB_LINEUP : SB_LINEDOWN);
            message.Result = 1;
            return;
        case WM_HSCROLL:
        case WM_VSCROLL: TFramedEdit::WndProc(message); return RedrawFrame();
        case CM_TEXTCHANGED: RedrawFrame(); break;
    }
    TFramedEdit::WndProc(message);
}

}  // namespace kv
