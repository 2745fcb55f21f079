#pragma once

#include "controls/base/KvCustomControl.h"
#include "controls/painting/XPTillerGrafx.h"
#include "controls/panels/XPTillerSclBar.h"

namespace kv {

enum TXPTilrePictureOption { poProportional, poTile, poStretch, poCenter, poTransparent, poAutoSize };
using TXPTilrePictureOptions = Set<TXPTilrePictureOption>;

/// A container with a frame and a caption on a colour, a gradient or a picture, which may let its parent
/// show through. Two scroll bars can move its children, and disabling it disables them.
///
/// The frame and the border band lie outside the client area, so no child ever covers them.
class TXPTillerCustomPanel : public TKvCustomControl {
public:
    TXPTillerCustomPanel();
    void BeforeDestruction() override;

    TAlignment GetAlignment() const { return alignment_; }
    /// Repaints even when the alignment stays as it was.
    virtual void SetAlignment(TAlignment value) {
        alignment_ = value;
        Invalidate();
    }
    TAlignmentVertical GetAlignmentVertical() const { return alignmentVertical_; }
    virtual void SetAlignmentVertical(TAlignmentVertical value);

    TFrameStyleEx GetBorderOuter() const { return frame_.BorderOuter; }
    virtual void SetBorderOuter(TFrameStyleEx value) { SetFrame(frame_.BorderOuter, value); }
    TFrameStyleEx GetBorderInner() const { return frame_.BorderInner; }
    virtual void SetBorderInner(TFrameStyleEx value) { SetFrame(frame_.BorderInner, value); }
    TSides GetBorderSides() const { return frame_.BorderSides; }
    virtual void SetBorderSides(TSides value) { SetFrame(frame_.BorderSides, value); }
    /// The width of `fsStatus` and `fsPopup`.
    int GetBevelWidth() const { return frame_.BevelWidth; }
    virtual void SetBevelWidth(int value) { SetFrame(frame_.BevelWidth, value); }
    void SetBorderWidth(int value) override;
    /// The band of `BorderWidth` between the two borders.
    TColor GetBorderColor() const { return frame_.BorderColor; }
    virtual void SetBorderColor(TColor value) { SetLook(frame_.BorderColor, value); }
    TColor GetBorderHighlight() const { return frame_.BorderHighlight; }
    virtual void SetBorderHighlight(TColor value) { SetLook(frame_.BorderHighlight, value); }
    TColor GetBorderShadow() const { return frame_.BorderShadow; }
    virtual void SetBorderShadow(TColor value) { SetLook(frame_.BorderShadow, value); }
    TColor GetFlatColor() const { return frame_.FlatColor; }
    virtual void SetFlatColor(TColor value) { SetLook(frame_.FlatColor, value); }
    int GetFlatColorAdjustment() const { return frame_.FlatColorAdjustment; }
    virtual void SetFlatColorAdjustment(int value) { SetLook(frame_.FlatColorAdjustment, value); }

    /// A gradient takes the place of both `Color` and the picture.
    bool GetUseGradients() const { return useGradients_; }
    virtual void SetUseGradients(bool value) {
        if (Changes(useGradients_, value)) RedrawNonClient();
    }
    TColor GetGradientColorStart() const { return gradientColorStart_; }
    virtual void SetGradientColorStart(TColor value) { SetLook(gradientColorStart_, value); }
    TColor GetGradientColorStop() const { return gradientColorStop_; }
    virtual void SetGradientColorStop(TColor value) { SetLook(gradientColorStop_, value); }
    TGradientDirection GetGradientDirection() const { return gradientDirection_; }
    virtual void SetGradientDirection(TGradientDirection value) { SetLook(gradientDirection_, value); }
    /// Has no effect, since the controls use no visual theme.
    bool GetThemeAware() const { return themeAware_; }
    virtual void SetThemeAware(bool value) { SetLook(themeAware_, value); }

    TPicture& BackgroundPicture() { return picture_; }
    virtual void SetBackgroundPicture(const TPicture& value) { picture_.Assign(value); }
    TXPTilrePictureOptions GetBackgroundOptions() const { return pictureOptions_; }
    virtual void SetBackgroundOptions(TXPTilrePictureOptions value);

    bool GetTransparent() const { return frame_.Transparent; }
    virtual void SetTransparent(bool value);
    /// The opacity of a transparent panel, from 0 to 254. At 255 it paints nothing but its frame.
    BYTE GetTransparentValue() const { return transparentValue_; }
    virtual void SetTransparentValue(BYTE value);
    /// In design mode, a dashed line marks the panel.
    virtual void SetDesignFrame(bool value) { SetLook(designFrame_, value); }

    /// The form places the bars, on the panel or beside it. The panel shows one while the children reach
    /// beyond its client area, and takes over its `OnChange` and `OnLastChange`.
    TXPTillerScrollBar* GetHScrollBar() const { return ScrollerOf(kHorizontal).Bar; }
    void SetHScrollBar(TXPTillerScrollBar* value) { AttachScrollBar(kHorizontal, value); }
    TXPTillerScrollBar* GetVScrollBar() const { return ScrollerOf(kVertical).Bar; }
    void SetVScrollBar(TXPTillerScrollBar* value) { AttachScrollBar(kVertical, value); }
    /// A resize does this by itself; call it when the children have changed.
    virtual void UpdateScrollBars();
    virtual void UpdateHorzScrollBar() { UpdateScrollBar(kHorizontal); }
    virtual void UpdateVertScrollBar() { UpdateScrollBar(kVertical); }

    /// Nothing is painted until the matching `EndUpdate`, which paints `rect` or everything at once.
    virtual void BeginUpdate() { ++paintLocks_; }
    virtual void EndUpdate(bool rebuildBackground = false, const TRect* rect = nullptr);
    /// What lies behind the panel, or only behind its transparent child panels, has changed.
    virtual void InvalidateBackground(bool childrenOnly = false);

    /// The pointer, in client coordinates.
    virtual TPoint CursorPosition() { return ScreenToClient(CursorPos()); }
    /// The whole panel, frame included.
    virtual TRect GetControlRect() const { return {0, 0, BoundsRect().Width(), BoundsRect().Height()}; }

    TRect GetClientRect() const override;
    void SetBounds(int left, int top, int width, int height) override;
    void AdjustClientRect(TRect& rect) override;
    void AlignControls(TControl* changed, TRect& rect) override;
    void SetParentBackground(bool value) override;
    void Invalidate() override;

    bool FullRepaint = true;
    /// The panel does not count as a tool control.
    bool Locked = false;

    /// These two also fire for the children.
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    /// May draw on `Canvas`, over the panel and under its children.
    TNotifyEvent OnPaint;

protected:
    void WndProc(TMessage& message) override;
    void Paint() override;
    void Resize() override;
    bool IsScrolled(const TControl& child) const override;

    virtual void DoMouseEnter() { Fire(OnMouseEnter, this); }
    virtual void DoMouseLeave() { Fire(OnMouseLeave, this); }

    /// Takes both borders from `rect`, and the band between them if asked to.
    virtual void FixClientRect(TRect& rect, bool shrinkByBorder) const;
    // The panel's bitmaps cover the whole window, frame included, and start at its top-left corner.
    /// Where the client area lies in the window, and so in the bitmaps.
    TRect InnerRect() const { return InnerOf(GetControlRect()); }
    /// Where a point of the client area lies in the bitmaps.
    TPoint ClientToBitmap(TPoint point) const { return point + InnerRect().TopLeft(); }
    bool HasFrame() const { return InnerRect() != GetControlRect(); }
    virtual void RedrawNonClient();

    // All these bitmaps have the size of the whole window.
    /// Paints the finished look.
    virtual void PaintToBitmap(TBitmap& dest, TBitmap& background);
    /// Paints what lies behind the panel.
    virtual void BuildBackground(TBitmap& bitmap);
    /// Gives the transparent child panels their parts of `bitmap` as their backgrounds.
    virtual void UpdateChildBackgrounds(TBitmap& bitmap);
    virtual void DrawCaption(TCanvas& canvas, TRect rect);
    virtual TRect GetPictureRect(const TPicture& picture, TXPTilrePictureOptions options,
                                 const TRect& bounds) const;
    virtual void BackgroundPictureChanged();

    template <class T>
    void SetLook(T& field, T value) {
        if (Changes(field, value)) Invalidate();
    }

private:
    struct Scroller {
        Weak<TXPTillerScrollBar> Bar;
        /// The position that the children have been moved to.
        int Applied = 0;
        /// By how much the last resize enlarged the panel.
        int Growth = 0;
    };

    template <class T>
    void SetFrame(T& field, T value) {
        if (!Changes(field, value)) return;
        RedrawNonClient();
        Realign();
    }

    TRect InnerOf(TRect rect) const;
    /// Not in a layout, an update or its destruction.
    bool IsSettled() const;
    std::vector<TXPTillerCustomPanel*> TransparentChildren() const;
    void RedrawBackground();

    void HandleMouseCrossing(TMessage& message);
    void HandleVisibleChanged();
    void HandleEnabledChanged();
    void HandleErase(TMessage& message);
    void PaintFrame();

    void RenderBuffer();
    void CopyParentPanel(TXPTillerCustomPanel& parent, TBitmap& bitmap);
    /// Copies the part of `look`, a picture of the whole panel, that lies under `child`.
    void CopyUnder(const TControl& child, TBitmap& look, TBitmap& bitmap) const;
    void PaintFill(TCanvas& canvas);

    Scroller& ScrollerOf(TAxis axis) { return scrollers_[axis.Vertical]; }
    const Scroller& ScrollerOf(TAxis axis) const { return scrollers_[axis.Vertical]; }
    void AttachScrollBar(TAxis axis, TXPTillerScrollBar* bar);
    void ReleaseScrollBar(TAxis axis);
    void FollowScrollBar(TAxis axis);
    void UpdateScrollBar(TAxis axis);
    void ShowScrollBar(TXPTillerScrollBar& bar, bool visible);
    /// The far edge of the visible children, as they stand now.
    int ContentEnd(TAxis axis) const;

    TAlignment alignment_ = taCenter;
    TAlignmentVertical alignmentVertical_ = avCenter;
    TFrameBorders frame_{.BorderColor = 0x8E8E8E, .FlatColorAdjustment = 30};
    bool useGradients_ = false;
    TColor gradientColorStart_ = clWhite;
    TColor gradientColorStop_ = clBtnFace;
    TGradientDirection gradientDirection_ = gdHorizontalEnd;
    bool themeAware_ = true;
    TPicture picture_;
    TXPTilrePictureOptions pictureOptions_;
    BYTE transparentValue_ = 255;
    bool designFrame_ = true;

    TBitmap background_;
    /// The bounds that `background_` was built for; none while it is stale.
    std::optional<TRect> backgroundBounds_;
    TBitmap buffer_;
    bool bufferStale_ = true;
    int paintLocks_ = 0;
    bool painting_ = false;

    Scroller scrollers_[2];
    bool updatingScrollBars_ = false;
    /// The children that were disabled already when the panel was.
    std::vector<Weak<TControl>> stayDisabled_;
};

class TXPTillerPanel : public TXPTillerCustomPanel {};

}  // namespace kv
