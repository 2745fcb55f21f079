#include "controls/buttons/XPTillerRadioButton.h"

namespace kv {
namespace {

constexpr int kCheckPointInset = 3;

}  // namespace

void TXPTillerRadioButton::WndProc(TMessage& message) {
    if (message.Msg == WM_LBUTTONUP) return HandleRelease(message);
    TXPTillerCheckControl::WndProc(message);
}

void TXPTillerRadioButton::DrawIndicator(TCanvas& canvas, const TRect& box, bool enabled) {
    canvas.Ellipse(box);
    if (!GetChecked()) return;
    canvas.Brush().SetColor(checkPointColor_);
    canvas.Pen().SetColor(enabled ? clHighlight : GetDisabledColor());
    canvas.Ellipse(box.Inflated(-kCheckPointInset, -kCheckPointInset));
}

void TXPTillerRadioButton::HandleRelease(TMessage& message) {
    const Weak<TXPTillerRadioButton> self{this};
    const bool checks = !GetChecked() && GetEnabled() && GetClientRect().Contains(message.Pos());
    // Only becoming checked is a click.
    ControlState.Exclude(csClicked);
    // After a press on this button, the system's own click has checked it by the end of this.
    const bool pressed = GetMouseCapture();
    TXPTillerCheckControl::WndProc(message);
    if (self && checks && !pressed) SetChecked(true);
}

}  // namespace kv
