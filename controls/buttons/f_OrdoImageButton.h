#pragma once

#include "platform/forms/Control.h"
#include "platform/png/PngObject.h"

namespace kv {

/// Makes `dest` a copy of `source` at a third of its opacity. A palette image stays as it is.
void MakeDisabledPng(const TPNGObject& source, TPNGObject& dest);

/// A windowless button with one PNG image for each state. A state without an image keeps the one before.
/// With `AutoSize`, which is on at first, it takes the size of `PngImg` and grows to fit the other images.
class TPNGImageButton : public TGraphicControl {
public:
    TPNGImageButton();

    TPNGObject& PngImg() { return pngImg_; }
    void SetPngImg(const TPNGObject& value);
    TPNGObject& PngOver() { return pngOver_; }
    void SetPngOver(const TPNGObject& value) { pngOver_.Assign(value); }
    TPNGObject& PngDown() { return pngDown_; }
    void SetPngDown(const TPNGObject& value) { pngDown_.Assign(value); }
    /// Shown after a release.
    TPNGObject& PngUp() { return pngUp_; }
    void SetPngUp(const TPNGObject& value) { pngUp_.Assign(value); }
    /// If it is empty when the button is disabled, it is made from `PngImg`.
    TPNGObject& PngDisabled() { return pngDisabled_; }
    void SetPngDisabled(const TPNGObject& value) { pngDisabled_.Assign(value); }

    /// Drawn in the middle, over the image.
    TPicture& Icon() { return icon_; }
    void SetIcon(const TPicture& value) { icon_.Assign(value); }
    int GetIconOffsetX() const { return iconOffset_.X; }
    void SetIconOffsetX(int value) { Change(iconOffset_.X, value); }
    int GetIconOffsetY() const { return iconOffset_.Y; }
    void SetIconOffsetY(int value) { Change(iconOffset_.Y, value); }
    /// Drawn at the right edge while there is a popup menu.
    TPicture& PopupArrow() { return popupArrow_; }
    void SetPopupArrow(const TPicture& value) { popupArrow_.Assign(value); }
    int GetPopupArrowOffsetX() const { return popupArrowOffset_.X; }
    void SetPopupArrowOffsetX(int value) { Change(popupArrowOffset_.X, value); }
    int GetPopupArrowOffsetY() const { return popupArrowOffset_.Y; }
    void SetPopupArrowOffsetY(int value) { Change(popupArrowOffset_.Y, value); }

    bool GetStretch() const { return stretch_; }
    void SetStretch(bool value) { Change(stretch_, value); }
    // The rows and columns at each edge that stretching leaves as they are.
    int GetFixedHeight() const { return fixed_.cy; }
    void SetFixedHeight(int value) { Change(fixed_.cy, std::max(value, 0)); }
    int GetFixedWidth() const { return fixed_.cx; }
    void SetFixedWidth(int value) { Change(fixed_.cx, std::max(value, 0)); }
    bool GetTile() const { return tile_; }
    void SetTile(bool value) { Change(tile_, value); }

    void SetPopupMenu(TPopupMenu* value) override;
    void SetParent(TWinControl* value) override;
    void Click() override;

    Weak<TControl> FocusControl;

    // These two, the clicks and the mouse buttons' events fire only while the button is enabled, the last
    // only for the left button.
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TNotifyEvent OnPictureChange;

protected:
    void WndProc(TMessage& message) override;
    void Paint() override;
    void DblClick() override;
    void MouseDown(TMouseButton button, TShiftState shift, TPoint at) override;
    void MouseUp(TMouseButton button, TShiftState shift, TPoint at) override;

    /// While this holds, the mouse comes and goes without changing the image.
    virtual bool StaysPressed() const { return false; }
    void ShowNormalImage() { ShowImage(pngImg_); }

    template <class T>
    void Change(T& field, T value) {
        if (Changes(field, value)) Invalidate();
    }

private:
    /// False when the image is empty or is showing already.
    bool ShowImage(const TPNGObject& image);
    void PictureChanged(const TPNGObject& image);
    void DrawImage(TCanvas& canvas, const TRect& area, const TPNGObject& image) const;
    void DrawOverlays(TCanvas& canvas, const TRect& area) const;
    void HandleHover(const TPNGObject& image, const TNotifyEvent& event);
    void HandleEnabledChanged();

    TPNGObject pngImg_;
    TPNGObject pngOver_;
    TPNGObject pngDown_;
    TPNGObject pngUp_;
    TPNGObject pngDisabled_;
    const TPNGObject* currentPng_ = nullptr;
    TPicture icon_;
    TPicture popupArrow_;
    TPoint iconOffset_;
    TPoint popupArrowOffset_;
    TSize fixed_;
    bool stretch_ = false;
    bool tile_ = false;
    bool painting_ = false;
};

/// An image button with a caption, which can stay pressed as one of a group.
class TPNGImageButtonEx : public TPNGImageButton {
public:
    bool GetDown() const { return down_; }
    void SetDown(bool value);
    /// Of a parent's buttons with the same index other than 0, one stays down. It takes a `PngDown`.
    int GetGroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int value) { Change(groupIndex_, value); }

    TAlignment GetAlignment() const { return alignment_; }
    void SetAlignment(TAlignment value) { Change(alignment_, value); }
    int GetCaptionOffsetX() const { return captionOffset_.X; }
    void SetCaptionOffsetX(int value) { Change(captionOffset_.X, value); }
    int GetCaptionOffsetY() const { return captionOffset_.Y; }
    void SetCaptionOffsetY(int value) { Change(captionOffset_.Y, value); }
    /// No painting reads it.
    int GetFontSpace() const { return fontSpace_; }
    void SetFontSpace(int value) { Change(fontSpace_, value); }

protected:
    void WndProc(TMessage& message) override;
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, TPoint at) override;
    void MouseUp(TMouseButton button, TShiftState shift, TPoint at) override;
    bool StaysPressed() const override { return down_ && groupIndex_ != 0; }

private:
    void ReleaseGroup();

    bool down_ = false;
    int groupIndex_ = 0;
    TAlignment alignment_ = taCenter;
    TPoint captionOffset_;
    int fontSpace_ = 0;
};

}  // namespace kv
