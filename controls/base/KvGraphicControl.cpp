/*
 * Has the parent paint through a buffer when a control is placed on it, and reports the mouse
 * entering and leaving after the inherited handling.
 */
#include "controls/base/KvGraphicControl.h"

namespace kv {

void TKvGraphicControl::SetParent(TWinControl* value) {
    if (value == GetParent()) return;
    TKvControl::SetParent(value);
    if (!value) return;
    value->DoubleBuffered = true;
    UpdateAnchorRules();
}

void TKvGraphicControl::WndProc(TMessage& message) {
    TKvControl::WndProc(message);
    if (message.Msg == CM_MOUSEENTER) DoMouseEnter();
    if (message.Msg == CM_MOUSELEAVE) DoMouseLeave();
}

}  // namespace kv
