#pragma once

#include "controls/buttons/ModalBUTTONS.h"
#include "platform/forms/Bitmap.h"
#include "platform/forms/WinControl.h"

namespace kv {

enum TModalButtonKind {
    mbkCustom,
    mbkNormal,
    mbkCancel,
    mbkOK,
    mbkYes,
    mbkNo,
    mbkIgnore,
    mbkSearch,
    mbkReset,
    mbkPrint,
    mbkPreview,
    mbkImport,
    mbkExport,
    mbkClose,
    mbkInsert,
    mbkDelete,
    mbkModify
};

/// 0 to 8 are filled faces, and 9 to 17 light ones with a border.
using TButtonSkinIndex = int;
inline constexpr TButtonSkinIndex kNoSkin = -1;

/// The push button of the forms. It takes the focus, paints its whole face itself, and clicks as soon as
/// Enter or Space goes down.
class TModalSpeedButton : public TCustomControl {
public:
    TModalSpeedButton();

    TAlignment GetAlignment() const { return look_.Alignment; }
    virtual void SetAlignment(TAlignment value);
    /// An ampersand marks the accelerator.
    String GetCaption() const override { return look_.Caption; }
    void SetCaption(const String& value) override { Change(look_.Caption, value); }
    TModalSpeedButtonLayout GetLayout() const { return look_.Layout; }
    virtual void SetLayout(TModalSpeedButtonLayout value);
    TModalSpeedButtonStyle GetStyle() const { return look_.Style; }
    /// `bsModern` also centres the content. A screen of 256 colours always gets `bsNormal`.
    virtual void SetStyle(TModalSpeedButtonStyle value);
    TColor GetDisableFontColor() const { return look_.DisableFontColor; }
    virtual void SetDisableFontColor(TColor value) { Change(look_.DisableFontColor, value); }
    bool GetBoldFocusBorder() const { return look_.BoldFocusBorder; }
    virtual void SetBoldFocusBorder(bool value) { Change(look_.BoldFocusBorder, value); }

    // Changing one of these ends the skin. `clNone` for the first two keeps the face in `Color`.
    TColor GetColorWhenDown() const { return look_.ColorWhenDown; }
    virtual void SetColorWhenDown(TColor value) { Customize(look_.ColorWhenDown, value); }
    TColor GetHotTrackColor() const { return look_.HotTrackColor; }
    virtual void SetHotTrackColor(TColor value) { Customize(look_.HotTrackColor, value); }
    TColor GetLightColor() const { return look_.LightColor; }
    virtual void SetLightColor(TColor value) { Customize(look_.LightColor, value); }
    TColor GetShadowColor() const { return look_.ShadowColor; }
    virtual void SetShadowColor(TColor value) { Customize(look_.ShadowColor, value); }
    TColor GetBorderFocusColor() const { return look_.BorderFocusColor; }
    virtual void SetBorderFocusColor(TColor value);
    bool GetFlat() const { return look_.Flat; }
    virtual void SetFlat(bool value) { Customize(look_.Flat, value); }
    bool GetHasBorder() const { return look_.HasBorder; }
    virtual void SetHasBorder(bool value) { Customize(look_.HasBorder, value); }
    bool GetTransparent() const { return look_.Transparent; }
    virtual void SetTransparent(bool value) { Customize(look_.Transparent, value); }

    /// A preset leaves only its colours behind.
    TModalColorStyle GetColorStyle() const { return lcsCustom; }
    virtual void SetColorStyle(TModalColorStyle value);
    TButtonSkinIndex GetSkinIndex() const { return skinIndex_; }
    /// Throws `EListError` for an index past the last skin.
    virtual void SetSkinIndex(TButtonSkinIndex value);

    TBitmap& Glyph() { return glyph_; }
    /// Takes the cells to be square and sets `NumGlyphs` to match. Null removes the glyph.
    virtual void SetGlyph(const TBitmap* value);
    /// Drawn instead of `Glyph`. It leaves `NumGlyphs` alone, so set that too.
    TPicture& GlyphNew() { return glyphNew_; }
    virtual void SetGlyphNew(const TPicture& value) { glyphNew_.Assign(value); }
    /// Drawn only while there is a popup menu.
    TPicture& GlyphArrow() { return glyphArrow_; }
    virtual void SetGlyphArrow(const TPicture& value) { glyphArrow_.Assign(value); }
    int GetNumGlyphs() const { return look_.NumGlyphs; }
    virtual void SetNumGlyphs(int value);

    bool GetDown() const { return down_; }
    virtual void SetDown(bool value);
    /// Of a parent's buttons with the same index other than 0, one stays down.
    int GetGroupIndex() const { return groupIndex_; }
    virtual void SetGroupIndex(int value) { Change(groupIndex_, value); }

    /// Takes the focus and shows the popup menu, if any, before `OnClick`.
    void Click() override;

    /// A second press raises a button of a group.
    bool AllowAllUp = false;
    /// A view gives its house colours to all buttons but those of `mbkCustom`.
    TModalButtonKind ButtonKind = mbkNormal;

    // The focus counts as the mouse.
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseExit;

protected:
    void WndProc(TMessage& message) override;
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, TPoint at) override;
    void MouseUp(TMouseButton button, TShiftState shift, TPoint at) override;
    virtual void RepaintControl();

private:
    template <class T>
    void Change(T& field, const T& value) {
        if (Changes(field, value)) RepaintControl();
    }
    template <class T>
    void Customize(T& field, T value) {
        if (field != value) skinIndex_ = kNoSkin;
        Change(field, value);
    }

    void ApplySkin();
    /// Changes only this button, whatever its group.
    void ShowDown(bool value);
    void EndLoosePress();
    void HandleMouseEnter();
    void HandleMouseLeave();
    void HandleFocus(TMessage& message);
    void HandleKeyDown(TMessage& message);
    void HandleKeyUp(TMessage& message);
    void HandleAccelerator(TMessage& message);
    void HandleEnabledChanged(TMessage& message);

    TButtonLook look_;
    TBitmap glyph_;
    TPicture glyphNew_;
    TPicture glyphArrow_;
    int groupIndex_ = 0;
    TButtonSkinIndex skinIndex_ = kNoSkin;
    TButtonSkinIndex savedSkinIndex_ = kNoSkin;
    bool down_ = false;
    /// Held down by a key or by a mouse button without the capture, whose release may go to another window.
    bool loosePress_ = false;
    bool hot_ = false;
    bool suspended_ = false;
};

}  // namespace kv
