#include "framework/view/HouseColors.h"

#include "controls/buttons/ModalSpeedButton.h"
#include "controls/buttons/XPTillerCheckBox.h"
#include "controls/buttons/XPTillerRadioButton.h"
#include "controls/edits/XPEditEx.h"

namespace kv {
namespace {

constexpr TColor kPressedBlue = Rgb(0x00, 0x76, 0xEC);

void Restyle(TXPTilerEditEx& edit) {
    edit.SetBorderColor(kHouseGray);
    edit.SetUnfocusedColor(kRestingFrame);
    edit.SetFocusBorderColor(kHouseBlue);
}

void Restyle(TModalSpeedButton& button) {
    if (button.ButtonKind == mbkCustom) return;
    button.Font().SetColor(clWhite);
    button.SetColor(kHouseBlue);
    button.SetColorWhenDown(kPressedBlue);
    button.SetBorderFocusColor(clWhite);
    button.SetHotTrackColor(kHouseBlue);
}

void Restyle(TXPTillerRadioButton& radio) {
    radio.SetCheckPointColor(kHouseBlue);
    radio.SetFocusInnerColor(kHouseBlue);
    radio.SetFocusBorderColor(kHouseBlue);
    radio.SetMouseInBorderColor(kHouseBlue);
    radio.SetMouseOutBorderColor(kHouseBlue);
}

void Restyle(TXPTillerCheckBox& box) {
    if (box.GetThumbWidth() > box.GetHeight()) box.SetThumbWidth(box.GetHeight());
    box.SetFocusBorderColor(clGreen);
    box.SetHookColor(clGreen);
    box.SetMouseOutBorderColor(clGray);
}

}  // namespace

void ApplyHouseColors(TComponent& form) {
    for (TComponent* component : form.Components()) {
        if (auto* edit = dynamic_cast<TXPTilerEditEx*>(component)) Restyle(*edit);
        if (auto* button = dynamic_cast<TModalSpeedButton*>(component)) Restyle(*button);
        if (auto* radio = dynamic_cast<TXPTillerRadioButton*>(component)) Restyle(*radio);
        if (auto* box = dynamic_cast<TXPTillerCheckBox*>(component)) Restyle(*box);
    }
}

}  // namespace kv
