#pragma once

#include <type_traits>

#include "platform/forms/Buttons.h"
#include "platform/forms/Graphic.h"

namespace kv {

/// What the flat check box and radio button have in common. `Standard` brings the window and the check logic,
/// and this all of the drawing: an indicator or a cell of a state strip at the left, then the caption.
template <class Standard>
class TXPTillerCheckControl : public Standard {
public:
    TColor GetDisabledColor() const { return disabledColor_; }
    void SetDisabledColor(TColor value) { Change(disabledColor_, value); }

    // The indicator at rest, while hot and while pressed.
    TColor GetMouseOutBorderColor() const { return mouseOut_.Border; }
    virtual void SetMouseOutBorderColor(TColor value) { Change(mouseOut_.Border, value); }
    TColor GetMouseOutInnerColor() const { return mouseOut_.Inner; }
    virtual void SetMouseOutInnerColor(TColor value) { Change(mouseOut_.Inner, value); }
    TColor GetMouseInBorderColor() const { return mouseIn_.Border; }
    virtual void SetMouseInBorderColor(TColor value) { Change(mouseIn_.Border, value); }
    TColor GetMouseInInnerColor() const { return mouseIn_.Inner; }
    virtual void SetMouseInInnerColor(TColor value) { Change(mouseIn_.Inner, value); }
    TColor GetCheckedAreaSelectBorderColor() const { return pressed_.Border; }
    virtual void SetCheckedAreaSelectBorderColor(TColor value) { Change(pressed_.Border, value); }
    TColor GetCheckedAreaSelectColor() const { return pressed_.Inner; }
    virtual void SetCheckedAreaSelectColor(TColor value) { Change(pressed_.Inner, value); }

    // Kept for the forms that set them; no painting reads these four. The check box repaints for its focus
    // colours, and the radio button for its unfocused ones, even when they stay as they were.
    TColor GetFocusBorderColor() const { return focus_.Border; }
    virtual void SetFocusBorderColor(TColor value) { Change(focus_.Border, value, !kRadio); }
    TColor GetFocusInnerColor() const { return focus_.Inner; }
    virtual void SetFocusInnerColor(TColor value) { Change(focus_.Inner, value, !kRadio); }
    TColor GetUnFocusBorderColor() const { return unFocus_.Border; }
    virtual void SetUnFocusBorderColor(TColor value) { Change(unFocus_.Border, value, kRadio); }
    TColor GetUnFocusInnerColor() const { return unFocus_.Inner; }
    virtual void SetUnFocusInnerColor(TColor value) { Change(unFocus_.Inner, value, kRadio); }

    int GetThumbWidth() const { return thumbWidth_; }
    /// The indicator's width and height. Less than 2 brings back the default.
    virtual void SetThumbWidth(int value);
    /// The gap before the caption.
    int GetIconSpace() const { return iconSpace_; }
    virtual void SetIconSpace(int value) { Change(iconSpace_, value); }
    bool GetDrawFocusRect() const { return drawFocusRect_; }
    virtual void SetDrawFocusRect(bool value) { Change(drawFocusRect_, value); }
    virtual bool GetTransparent() const { return transparent_; }
    virtual void SetTransparent(bool value) { Change(transparent_, value); }

    // State strips that replace the indicator while the control is unchecked, and checked.
    TPicture& Glyph() { return glyph_; }
    virtual void SetGlyph(const TPicture& value) { glyph_.Assign(value); }
    TPicture& CheckedGlyph() { return checkedGlyph_; }
    virtual void SetCheckedGlyph(const TPicture& value) { checkedGlyph_.Assign(value); }

    bool TabOnEnter = true;

protected:
    struct TIndicatorColors {
        TColor Border, Inner;
    };

    explicit TXPTillerCheckControl(TColor unFocusBorderColor);

    void WndProc(TMessage& message) override;
    void DefaultHandler(TMessage& message) override;
    void CreateParams(TCreateParams& params) override;
    void PaintWindow(HDC dc) override;
    void KeyDown(WORD& key, TShiftState shift) override;

    /// The pen and the brush of `canvas` have the colours of the present state.
    virtual void DrawIndicator(TCanvas& canvas, const TRect& box, bool enabled) = 0;
    virtual TIndicatorColors IndicatorColors() const;
    /// What Space does.
    virtual void SpacePressed() = 0;
    bool IsPressed() const { return mousePressed_ || spacePressed_; }

    virtual void DrawControl(TCanvas& canvas);
    virtual void RepaintControl();
    virtual void DoMouseMoveIn() { Fire(OnMouseMoveIn, this); }
    virtual void DoMouseMoveOut() { Fire(OnMouseMoveOut, this); }
    virtual void GlyphChanged() { StripChanged(glyph_); }
    virtual void CheckedGlyphChanged() { StripChanged(checkedGlyph_); }

    /// Stores `value`, and repaints when it changed or when `always` holds.
    template <class T>
    void Change(T& field, T value, bool always = false) {
        if (Changes(field, value) || always) RepaintControl();
    }

    TNotifyEvent OnMouseMoveIn;
    TNotifyEvent OnMouseMoveOut;

private:
    static constexpr bool kRadio = std::is_same_v<Standard, TRadioButton>;

    void StripChanged(TPicture& strip);
    /// Answers the rectangle that the caption follows.
    TRect DrawThumb(TCanvas& canvas, const TRect& client, bool enabled);
    void DrawCaption(TCanvas& canvas, const TRect& room, bool enabled);
    void SetHot(bool value);
    void ComeToRest();
    void HandleMouse(TMessage& message);
    void HandleKey(TMessage& message);

    TColor disabledColor_ = clGray;
    TIndicatorColors mouseOut_{clNavy, clWhite};
    TIndicatorColors mouseIn_{clGreen, clActiveBorder};
    TIndicatorColors pressed_{clActiveBorder, clSilver};
    TIndicatorColors focus_{clActiveBorder, clNavy};
    TIndicatorColors unFocus_;
    int thumbWidth_;
    int iconSpace_ = 4;
    bool drawFocusRect_ = false;
    bool transparent_ = false;
    TPicture glyph_;
    TPicture checkedGlyph_;
    bool hot_ = false;
    bool mousePressed_ = false;
    bool spacePressed_ = false;
    bool drawing_ = false;
};

extern template class TXPTillerCheckControl<TCustomCheckBox>;
extern template class TXPTillerCheckControl<TRadioButton>;

}  // namespace kv
