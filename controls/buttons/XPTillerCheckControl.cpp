#include "controls/buttons/XPTillerCheckControl.h"

#include "controls/painting/Pictures.h"
#include "controls/painting/XPTillerCommon.h"
#include "controls/painting/XPTillerGrafx.h"
#include "platform/forms/Bitmap.h"

namespace kv {
namespace {

constexpr int kMinThumbWidth = 2;
constexpr int kCaptionMargin = 2;

int DefaultThumbWidth() {
    constexpr int kBelowScrollThumb = 4;
    return GetSystemMetrics(SM_CXHTHUMB) - kBelowScrollThumb;
}

}  // namespace

template <class Standard>
TXPTillerCheckControl<Standard>::TXPTillerCheckControl(TColor unFocusBorderColor)
    : unFocus_{unFocusBorderColor, clActiveBorder}, thumbWidth_{DefaultThumbWidth()} {
    this->ControlState.Include(csCustomPaint);
    this->SetAlignment(taLeftJustify);
    glyph_.OnChange = [this] { GlyphChanged(); };
    checkedGlyph_.OnChange = [this] { CheckedGlyphChanged(); };
}

template <class Standard>
void TXPTillerCheckControl<Standard>::SetThumbWidth(int value) {
    Change(thumbWidth_, value >= kMinThumbWidth ? value : DefaultThumbWidth());
}

template <class Standard>
void TXPTillerCheckControl<Standard>::WndProc(TMessage& message) {
    switch (message.Msg) {
        case WM_ERASEBKGND:
        case CN_DRAWITEM: message.Result = 1; return;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_LBUTTONUP: return HandleMouse(message);
        case WM_KEYDOWN:
        case WM_KEYUP: return HandleKey(message);
        case CM_MOUSEENTER: SetHot(true); return DoMouseMoveIn();
        case CM_MOUSELEAVE: SetHot(false); return DoMouseMoveOut();
        case WM_SETFOCUS: SetHot(true); break;
        case CM_EXIT:
        case BM_GETCHECK: SetHot(false); break;
        // A new state ends the hot look until the mouse comes back.
        case BM_SETCHECK: hot_ = false; [[fallthrough]];
        case CM_FOCUSCHANGED:
        case CM_TEXTCHANGED: RepaintControl(); break;
        case WM_KILLFOCUS:
        case CM_ENABLEDCHANGED: ComeToRest(); break;
        case WM_CAPTURECHANGED:
            if (message.Pointer<HWND__>() != this->WindowIfAny()) Change(mousePressed_, false);
            break;
        case WM_MOVE:
        case CM_PARENTCOLORCHANGED:
            if (transparent_) this->Invalidate();
            break;
    }
    Standard::WndProc(message);
}

template <class Standard>
void TXPTillerCheckControl<Standard>::DefaultHandler(TMessage& message) {
    // Space acts on its way down. The system would act again on its way up.
    const bool isSpace = (message.Msg == WM_KEYDOWN || message.Msg == WM_KEYUP) && message.WParam == VK_SPACE;
    if (!isSpace) Standard::DefaultHandler(message);
}

template <class Standard>
void TXPTillerCheckControl<Standard>::CreateParams(TCreateParams& params) {
    Standard::CreateParams(params);
    // Any other kind of button paints over ours whenever its state changes.
    params.Style = (params.Style & ~BS_TYPEMASK) | BS_OWNERDRAW;
}

template <class Standard>
void TXPTillerCheckControl<Standard>::PaintWindow(HDC dc) {
    TCanvas canvas{dc};
    DrawControl(canvas);
}

template <class Standard>
void TXPTillerCheckControl<Standard>::KeyDown(WORD& key, TShiftState shift) {
    const Weak<TControl> self{this};
    Standard::KeyDown(key, shift);
    if (!self || key != VK_SPACE || spacePressed_) return;
    // Before the click, so that a dialog which takes the focus ends the press.
    Change(spacePressed_, true);
    SpacePressed();
}

template <class Standard>
auto TXPTillerCheckControl<Standard>::IndicatorColors() const -> TIndicatorColors {
    return IsPressed() ? pressed_ : hot_ ? mouseIn_ : mouseOut_;
}

template <class Standard>
void TXPTillerCheckControl<Standard>::DrawControl(TCanvas& canvas) {
    if (drawing_ || !this->ParentForm()) return;
    const ScopedValue drawing{drawing_, true};
    TBitmap image{this->GetWidth(), this->GetHeight()};
    image.Canvas().FillRect(image.Rect(), transparent_ ? this->GetParent()->GetColor() : this->GetColor());
    if (transparent_) DrawParentBackground(*this, image.Canvas().Handle(), false);

    TRect client = this->GetClientRect();
    this->AdjustClientRect(client);
    const bool enabled = IsControlEnabled(*this);
    const int captionLeft = DrawThumb(image.Canvas(), client, enabled).Right + iconSpace_;
    DrawCaption(image.Canvas(), {captionLeft, client.Top, client.Right - kCaptionMargin, client.Bottom},
                enabled);
    canvas.Draw(0, 0, image);
}

template <class Standard>
void TXPTillerCheckControl<Standard>::RepaintControl() {
    if (!this->GetVisible()) return;
    this->Invalidate();
    const TPicture& otherStrip = this->GetChecked() ? glyph_ : checkedGlyph_;
    if (!transparent_ && otherStrip.Empty() && !drawing_) this->Update();
}

template <class Standard>
void TXPTillerCheckControl<Standard>::StripChanged(TPicture& strip) {
    if (!strip.Empty()) strip.Graphic()->SetTransparent(true);
    RepaintControl();
}

template <class Standard>
TRect TXPTillerCheckControl<Standard>::DrawThumb(TCanvas& canvas, const TRect& client, bool enabled) {
    const TRect box =
        Bounds(client.Left, client.Top + (client.Height() - thumbWidth_) / 2, thumbWidth_, thumbWidth_);
    if (const TPicture& strip = this->GetChecked() ? checkedGlyph_ : glyph_; !strip.Empty())
        return DrawStateStrip(canvas, box, *strip.Graphic(),
                              {this->Focused(), hot_, mousePressed_, !enabled});
    const TIndicatorColors colors = IndicatorColors();
    canvas.Brush().SetColor(colors.Inner);
    canvas.Pen().SetColor(enabled ? colors.Border : disabledColor_);
    DrawIndicator(canvas, box, enabled);
    return box;
}

template <class Standard>
void TXPTillerCheckControl<Standard>::DrawCaption(TCanvas& canvas, const TRect& room, bool enabled) {
    canvas.Font().Assign(this->Font());
    if (!enabled) canvas.Font().SetColor(disabledColor_);
    const String caption = this->GetCaption();
    const TSize size = canvas.TextExtent(caption);
    TRect rect = Bounds(room.Left, room.Top + (room.Height() - size.cy) / 2, room.Width(), size.cy);
    if (this->GetAlignment() == taRightJustify) rect.Left = std::max(rect.Left, rect.Right - size.cx);
    // A control no wider than its indicator has no room for a caption.
    if (rect.IsEmpty()) return;

    canvas.Brush().SetStyle(bsClear);
    canvas.TextRect(rect, rect.Left, rect.Top, caption);
    if (!drawFocusRect_ || !this->Focused()) return;
    canvas.Pen().SetColor(clBlack);
    canvas.Pen().SetStyle(psDot);
    canvas.Rectangle(rect.Inflated(1, 1));
}

template <class Standard>
void TXPTillerCheckControl<Standard>::SetHot(bool value) {
    if (this->GetEnabled() && !this->IsDesigning()) Change(hot_, value);
}

/// The releases that are still due will go to another window.
template <class Standard>
void TXPTillerCheckControl<Standard>::ComeToRest() {
    hot_ = mousePressed_ = spacePressed_ = false;
    RepaintControl();
}

template <class Standard>
void TXPTillerCheckControl<Standard>::HandleMouse(TMessage& message) {
    if (!this->GetEnabled()) return;
    const Weak<TControl> self{this};
    Change(mousePressed_, message.Msg == WM_LBUTTONDOWN);
    Standard::WndProc(message);
    if (self && message.Msg == WM_LBUTTONDBLCLK)
        this->Perform(WM_LBUTTONDOWN, message.WParam, message.LParam);
}

template <class Standard>
void TXPTillerCheckControl<Standard>::HandleKey(TMessage& message) {
    if (!this->GetEnabled()) return;
    const Weak<TControl> self{this};
    if (message.Msg == WM_KEYUP && message.WParam == VK_SPACE) Change(spacePressed_, false);
    Standard::WndProc(message);
    if (!self || message.Msg != WM_KEYDOWN || message.WParam != VK_RETURN || !TabOnEnter) return;
    this->PostTab();
    message.WParam = 0;
}

template class TXPTillerCheckControl<TCustomCheckBox>;
template class TXPTillerCheckControl<TRadioButton>;

}  // namespace kv
