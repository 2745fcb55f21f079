#pragma once

#include "platform/forms/Bitmap.h"
#include "platform/forms/Form.h"
#include "platform/forms/Timer.h"

namespace kv {

/// A soft shadow around a top-level form: a layered window that stays directly below the form, follows it
/// by watching its messages, and takes neither clicks nor the focus.
class TFormShadow : public TWinControl {
public:
    TFormShadow();
    void AfterConstruction() override;
    void BeforeDestruction() override;

    /// The shadow appears a moment later, and goes at once.
    virtual void SetShadowVisible(bool value);
    virtual void SetTargetForm(TForm* form);
    /// Moves the shadow to the right and down.
    virtual void SetOffset(int value);
    // Set these two before the shadow first appears: its template is built only once.
    virtual void SetShadowColor(TColor value);
    virtual void SetBlurPasses(int value) { blurPasses_ = value; }

    /// The soft shadow, with the snapshot in its middle.
    const TBitmap& ShadowBitmap() const { return bitmap_; }

protected:
    void WndProc(TMessage& message) override;
    void CreateParams(TCreateParams& params) override;
    void Notification(TComponent& removed) override;

    virtual void TargetWndProc(TMessage& message);
    /// Follows a WM_SIZE that the target has handled.
    virtual void TargetWMSize(TMessage& message);
    /// Draws the target's client area where it lies over `bitmap`.
    virtual void PaintTargetMask(TBitmap& bitmap);
    virtual void Blur(TBitmap& bitmap, int passes);
    virtual void BuildRectShadow(TSize size);
    virtual void BuildRegionShadow();
    /// Has the target receive its position messages, which the shadow then follows.
    virtual void RefreshTargetPos(UINT flags);
    virtual void ShowTimerTick();
    virtual void DelayTimerTick();
    /// Copies the target's picture into the middle of the shadow, where it shows while the target lags.
    virtual void UpdateSnapshot();
    virtual void StartDelayTimer();

private:
    HWND TargetWindow() const { return target_ ? target_->WindowIfAny() : nullptr; }
    bool TargetShowing() const { return target_ && target_->Showing(); }
    TSize TargetSize() const { return target_->BoundsRect().Size(); }

    void Follow(TMessage& message);
    void TargetPosChanging(const WINDOWPOS& position);
    void TargetPosChanged(const WINDOWPOS& position);
    void BuildForTarget();
    /// Sizes the bitmap for a target of `size`. False when there is nothing to build.
    bool BeginBuild(TSize size, bool regionMode);
    void ShowShadow(bool show);
    void Place(TPoint targetPosition);
    void UpdateLayer();
    void StartTimer(int interval, void (TFormShadow::*tick)());
    void CheckTargetAlive();

    TForm* target_ = nullptr;
    TWndMethod savedWndProc_;
    TColor savedTransparentColor_ = clNone;
    bool requested_ = false;
    /// Requested, and the delay is over.
    bool active_ = false;
    bool tracking_ = false;
    bool needRebuild_ = true;
    bool regionMode_ = false;
    int offset_ = 0;
    TColor shadowColor_ = clBlack;
    int blurPasses_ = 2;
    /// Whether the next placement also shows or hides the shadow.
    UINT extraFlags_ = SWP_SHOWWINDOW;
    TSize builtSize_;
    /// The target's shape, in the bitmap's coordinates.
    RegionHandle region_;
    TTimer* timer_ = nullptr;
    TBitmap bitmap_{0, 0, pf32bit};
    TBitmap template_;
    TBitmap snapshot_;
};

}  // namespace kv
