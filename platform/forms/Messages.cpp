#include "platform/forms/Messages.h"

namespace kv {
namespace {

bool IsDown(int key) {
    return GetKeyState(key) < 0;
}

}  // namespace

TShiftState MouseShiftState(WPARAM keys) {
    TShiftState shift;
    shift.Put(ssShift, keys & MK_SHIFT);
    shift.Put(ssCtrl, keys & MK_CONTROL);
    shift.Put(ssAlt, IsDown(VK_MENU));
    shift.Put(ssLeft, keys & MK_LBUTTON);
    shift.Put(ssRight, keys & MK_RBUTTON);
    shift.Put(ssMiddle, keys & MK_MBUTTON);
    return shift;
}

TShiftState KeyboardShiftState() {
    const auto flag = [](int key, WPARAM bit) { return IsDown(key) ? bit : 0; };
    return MouseShiftState(flag(VK_SHIFT, MK_SHIFT) | flag(VK_CONTROL, MK_CONTROL) |
                           flag(VK_LBUTTON, MK_LBUTTON) | flag(VK_RBUTTON, MK_RBUTTON) |
                           flag(VK_MBUTTON, MK_MBUTTON));
}

}  // namespace kv
