#pragma once

#include "controls/base/KvControl.h"

namespace kv {

/// The base of the family's windowed controls. As a container it keeps its padding free and, with
/// `AlignWithMargins`, its children's margins too.
class TKvCustomControl : public TKvControl<TCustomControl> {
public:
    TKvCustomControl();

    bool GetAlignWithMargins() const { return alignWithMargins_; }
    virtual void SetAlignWithMargins(bool value);
    TKvPadding& Padding() { return padding_; }
    const TKvPadding& Padding() const { return padding_; }
    virtual void SetPadding(const TKvPadding& value) { padding_.Assign(value); }

    /// Something that the frame shows has changed.
    virtual void RedrawFrame() { Invalidate(); }
    /// Moves the children; the control's own picture stays.
    virtual void ScrollBy(int deltaX, int deltaY);
    /// Gives the size of the area that a child's anchors refer to.
    virtual void UpdateControlOriginalParentSize(TControl& control, TSize& size);

    void SetParent(TWinControl* value) override;
    void SetBounds(int left, int top, int width, int height) override;
    void AdjustClientRect(TRect& rect) override { rect = padding_.Deflate(rect); }
    void AlignControls(TControl* changed, TRect& rect) override;

protected:
    void WndProc(TMessage& message) override;
    void CreateHandle() override;
    void ConstrainedResize(TSizeConstraints& limits) override;
    TRect GetControlExtents() override;

    /// Narrows `limits` to what the children's own limits allow.
    virtual void CalcConstraints(TSizeConstraints& limits);
    /// Anchors one child in an area of `parentSize`, aligns it in `rect` and takes its room from that.
    virtual void ArrangeControl(TControl& control, TSize parentSize, TAlign align, const TAlignInfo& info,
                                TRect& rect, bool updateAnchorOrigin = false);
    /// False for a child that `ScrollBy` leaves where it is.
    virtual bool IsScrolled(const TControl& /*child*/) const { return true; }
    virtual void DoPaddingChange() { Realign(); }

private:
    /// The size of the client area without the padding.
    TSize PaddedSize() const { return padding_.Deflate(GetClientRect()).Size(); }
    std::vector<TControl*> ChildrenAligned(TAlign align, TControl* changed);
    bool InsertBefore(TControl& first, TControl& second, TAlign align);
    void AnchorChild(TControl& control, TSize parentSize, bool updateAnchorOrigin);
    void AlignChildWithMargins(TControl& control, TAlign align, const TAlignInfo& info, TRect& rect);

    TKvPadding padding_{*this};
    bool alignWithMargins_ = false;
    /// The padded size that the children's present places belong to.
    TSize referenceSize_;
};

/// A family control around a system window class, which paints itself on the canvas.
class TKvWinControl : public TKvCustomControl {
protected:
    void Paint() override;
};

}  // namespace kv
