#include "controls/buttons/ModalSpeedButton.h"

#include "platform/forms/Form.h"
#include "platform/forms/PopupMenu.h"
#include "platform/rtl/Exception.h"

namespace kv {
namespace {

constexpr TSize kInitialSize{67, 22};
constexpr TColor kInitialColor = Rgb(201, 219, 252);
constexpr int kPaletteBits = 8;

struct TButtonSkin {
    TColor Color, HotTrackColor, ColorWhenDown, BorderColor, BorderFocusColor, FontColor;
    bool HasBorder;
};

constexpr TButtonSkin kSkins[] = {
    {0xCA8B41, 0xE19A4A, 0xAD7639, 0x000000, 0xEEC477, 0xFFFFFF, false},
    {0xE0B36F, 0xE2B571, 0xBA955D, 0x000000, 0xEEC477, 0xFFFFFF, false},
    {0x80B887, 0x87C591, 0x699871, 0x000000, 0xEEC477, 0xFFFFFF, false},
    {0x475BD2, 0x5166EA, 0x3C4EB3, 0x000000, 0xEEC477, 0xFFFFFF, false},
    {0x51B7FF, 0x2DA8FE, 0x0999FF, 0x000000, 0xEEC477, 0xFFFFFF, false},
    {0x87E1FF, 0x50D3FE, 0x19C6FE, 0x000000, 0xEEC477, 0x2B6890, false},
    {0xCCCCCC, 0xC1C1C1, 0xAAAAAA, 0x000000, 0xEEC477, 0xFFFFFF, false},
    {0xD9D3C8, 0xCEC9C0, 0xC3BEB5, 0x000000, 0xEEC477, 0xFFFFFF, false},
    {0xC2B9AB, 0xB7B0A1, 0xABA396, 0x000000, 0xEEC477, 0x838383, false},
    {0xFFFFFF, 0xF9F3EC, 0xF5E8D8, 0xCB8D41, 0xCB8D41, 0xCB8D41, true},
    {0xFFFFFF, 0xFDF7F0, 0xF9F0E2, 0xDEB46F, 0xDEB46F, 0xDEB46F, true},
    {0xFFFFFF, 0xF2F8F3, 0xE6F1E7, 0x81B988, 0x81B988, 0x81B988, true},
    {0xFFFFFF, 0xECEEF9, 0xDADEF6, 0x435DCF, 0x435DCF, 0x435DCF, true},
    {0xFFFFFF, 0xEDF9FF, 0xDCF1FF, 0x53B7FF, 0x53B7FF, 0x53B7FF, true},
    {0xFFFFFF, 0xF3FCFF, 0xE7FAFF, 0x8AE0FE, 0x8AE0FE, 0x447AA9, true},
    {0xFFFFFF, 0xF5F5F5, 0xECECEC, 0xF5F5F5, 0xF5F5F5, 0x363636, true},
    {0xF8F8F8, 0xEDEDED, 0xD8D8D8, 0xDBDBDB, 0xDBDBDB, 0x000000, true},
    {0xF8F8F8, 0xFAF8F7, 0xF4F1ED, 0xC7BCA8, 0xC7BCA8, 0x888888, true},
};

constexpr TButtonSkinIndex kDisabledFilledSkin = 6;
constexpr TButtonSkinIndex kFirstLightSkin = 9;
constexpr TButtonSkinIndex kDisabledLightSkin = 16;

bool IsClickKey(WPARAM key) {
    return key == VK_RETURN || key == VK_SPACE;
}

}  // namespace

TModalSpeedButton::TModalSpeedButton() {
    TabStop = true;
    SetClientSize(kInitialSize.cx, kInitialSize.cy);
    SetColor(kInitialColor);
    glyphNew_.OnChange = glyphArrow_.OnChange = [this] { RepaintControl(); };
}

void TModalSpeedButton::SetAlignment(TAlignment value) {
    look_.Alignment = value;
    RepaintControl();
}

void TModalSpeedButton::SetLayout(TModalSpeedButtonLayout value) {
    look_.Layout = value;
    RepaintControl();
}

void TModalSpeedButton::SetStyle(TModalSpeedButtonStyle value) {
    const bool fewColors = !IsDesigning() && GetDeviceCaps(WindowDC{}.Get(), BITSPIXEL) <= kPaletteBits;
    look_.Style = fewColors ? bsNormal : value;
    if (look_.Style == bsModern) look_.Alignment = taCenter;
    RepaintControl();
}

void TModalSpeedButton::SetBorderFocusColor(TColor value) {
    if (!Changes(look_.BorderFocusColor, value)) return;
    skinIndex_ = kNoSkin;
    if (Focused()) RepaintControl();
}

void TModalSpeedButton::SetColorStyle(TModalColorStyle value) {
    const auto preset = GetColorStyleColors(value);
    if (!preset) return;
    SetColor(preset->Color);
    look_.LightColor = preset->LightColor;
    look_.ShadowColor = preset->ShadowColor;
    look_.ColorWhenDown = preset->ColorWhenDown;
    look_.HotTrackColor = preset->HotTrackColor;
    look_.Flat = preset->Flat;
    look_.Style = preset->Modern ? bsModern : bsNormal;
    skinIndex_ = kNoSkin;
    RepaintControl();
}

void TModalSpeedButton::SetSkinIndex(TButtonSkinIndex value) {
    if (value >= 0) CheckIndex(value, std::size(kSkins));
    if (!Changes(skinIndex_, value) || value < 0) return;
    ApplySkin();
    RepaintControl();
}

void TModalSpeedButton::SetGlyph(const TBitmap* value) {
    value ? glyph_.Assign(*value) : glyph_.Clear();
    SetNumGlyphs(glyph_.Empty() ? 0 : glyph_.Width() / glyph_.Height());
}

void TModalSpeedButton::SetNumGlyphs(int value) {
    look_.NumGlyphs = value;
    RepaintControl();
}

void TModalSpeedButton::SetDown(bool value) {
    if (value == down_) return;
    // Stored first: a key may have pressed a second button of the group, which would come back here.
    down_ = value;
    if (groupIndex_ != 0 && GetParent()) {
        for (TControl* sibling : GetParent()->Controls()) {
            auto* other = dynamic_cast<TModalSpeedButton*>(sibling);
            if (other && other != this && other->groupIndex_ == groupIndex_) other->SetDown(false);
        }
    }
    ShowDown(value);
}

void TModalSpeedButton::Click() {
    const Weak<TModalSpeedButton> self{this};
    SetFocus();
    if (self && GetPopupMenu()) GetPopupMenu()->Popup(ClientToScreen({0, GetHeight()}));
    if (self) TCustomControl::Click();
}

void TModalSpeedButton::WndProc(TMessage& message) {
    switch (message.Msg) {
        case WM_ERASEBKGND: message.Result = 1; return;
        case CM_MOUSEENTER: return HandleMouseEnter();
        case CM_MOUSELEAVE: return HandleMouseLeave();
        case WM_SETFOCUS:
        case WM_KILLFOCUS: return HandleFocus(message);
        case WM_KEYDOWN: return HandleKeyDown(message);
        case WM_KEYUP: return HandleKeyUp(message);
        case CM_DIALOGCHAR: return HandleAccelerator(message);
        case CM_ENABLEDCHANGED: return HandleEnabledChanged(message);
        // The parent's colour shows at the corners, and through a transparent face.
        case CM_PARENTCOLORCHANGED: Invalidate(); break;
    }
    TCustomControl::WndProc(message);
}

void TModalSpeedButton::Paint() {
    if (!ParentForm() || suspended_ || IsLoading()) return;
    const ScopedValue painting{suspended_, true};
    TGraphic& glyph = glyphNew_.Graphic() ? *glyphNew_.Graphic() : glyph_;
    glyph.SetTransparent(true);

    TBitmap image{GetWidth(), GetHeight()};
    image.Canvas().FillRect(image.Rect(), GetParent()->Brush().GetColor());
    DrawButtonFace(image.Canvas(), GetWidth(), GetHeight(),
                   {look_, GetColor(), Font(), &glyph, glyphArrow_.Graphic(), GetPopupMenu() != nullptr,
                    GetEnabled(), Focused(), hot_, down_});
    Canvas().Draw(0, 0, image);
}

void TModalSpeedButton::MouseDown(TMouseButton button, TShiftState shift, TPoint at) {
    const Weak<TModalSpeedButton> self{this};
    TCustomControl::MouseDown(button, shift, at);
    if (!self) return;
    if (groupIndex_ != 0) return SetDown(!(down_ && AllowAllUp));
    loosePress_ = button != mbLeft;
    // A dialog that the handler opened has ended the press already.
    SetDown(loosePress_ || ControlState.Has(csLButtonDown));
}

void TModalSpeedButton::MouseUp(TMouseButton button, TShiftState shift, TPoint at) {
    const Weak<TModalSpeedButton> self{this};
    TCustomControl::MouseUp(button, shift, at);
    if (!self || groupIndex_ != 0) return;
    loosePress_ = false;
    SetDown(false);
}

void TModalSpeedButton::RepaintControl() {
    if (suspended_) return;
    look_.Transparent ? Invalidate() : Repaint();
}

void TModalSpeedButton::ApplySkin() {
    const TButtonSkin& skin = kSkins[skinIndex_];
    const ScopedValue applying{suspended_, true};
    SetColor(skin.Color);
    Font().SetColor(skin.FontColor);
    look_.Style = bsNormal;
    look_.HotTrackColor = skin.HotTrackColor;
    look_.ColorWhenDown = skin.ColorWhenDown;
    look_.BorderFocusColor = skin.BorderFocusColor;
    look_.HasBorder = skin.HasBorder;
    look_.LightColor = look_.ShadowColor = skin.BorderColor;
    look_.BoldFocusBorder = false;
}

void TModalSpeedButton::ShowDown(bool value) {
    down_ = value;
    RepaintControl();
}

void TModalSpeedButton::EndLoosePress() {
    if (std::exchange(loosePress_, false)) ShowDown(false);
}

void TModalSpeedButton::HandleMouseEnter() {
    if (!GetEnabled()) return;
    hot_ = true;
    RepaintControl();
    Fire(OnMouseEnter, this);
}

void TModalSpeedButton::HandleMouseLeave() {
    EndLoosePress();
    if (!GetEnabled()) return;
    hot_ = Focused();
    RepaintControl();
    Fire(OnMouseExit, this);
}

void TModalSpeedButton::HandleFocus(TMessage& message) {
    const Weak<TModalSpeedButton> self{this};
    if (message.Msg == WM_SETFOCUS) Perform(CM_MOUSEENTER);
    if (self) TCustomControl::WndProc(message);
    if (self && message.Msg == WM_KILLFOCUS) Perform(CM_MOUSELEAVE);
}

void TModalSpeedButton::HandleKeyDown(TMessage& message) {
    const Weak<TModalSpeedButton> self{this};
    TCustomControl::WndProc(message);
    if (!self || !IsClickKey(message.WParam)) return;
    loosePress_ = true;
    ShowDown(true);
    Click();
}

void TModalSpeedButton::HandleKeyUp(TMessage& message) {
    // The Enter that brought the focus here is released here too, and is no reason to leave a group empty.
    IsClickKey(message.WParam) ? EndLoosePress() : TCustomControl::WndProc(message);
}

void TModalSpeedButton::HandleAccelerator(TMessage& message) {
    if (!IsAccel(message.WParam, look_.Caption) || !CanFocus() || !GetParent()->Showing())
        return TCustomControl::WndProc(message);
    message.Result = 1;
    const Finally restore{[self = Weak{this}, wasDown = down_] {
        if (self) self->ShowDown(wasDown);
    }};
    ShowDown(true);
    Click();
}

void TModalSpeedButton::HandleEnabledChanged(TMessage& message) {
    TCustomControl::WndProc(message);
    // A disabled button would not hear the mouse leave.
    if (!GetEnabled()) hot_ = false;
    if (skinIndex_ >= 0 && GetEnabled()) {
        SetSkinIndex(savedSkinIndex_);
    } else if (skinIndex_ >= 0) {
        savedSkinIndex_ = skinIndex_;
        SetSkinIndex(skinIndex_ < kFirstLightSkin ? kDisabledFilledSkin : kDisabledLightSkin);
    }
    RepaintControl();
}

}  // namespace kv
