#include "framework/view/f_ShadowFrame.h"

#include "framework/view/ShadowBitmap.h"
#include "platform/rtl/System.h"

namespace kv {
namespace {

// The one timer's three roles, in milliseconds.
constexpr int kShowDelay = 20;
constexpr int kSnapshotDelay = 200;
constexpr int kAliveCheckInterval = 5000;

constexpr int kOffScreen = -1000;
constexpr UINT kStayPut = SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE;

bool IsFollowed(UINT msg) {
    return msg == WM_SIZE || msg == WM_ACTIVATE || msg == WM_WINDOWPOSCHANGING ||
           msg == WM_WINDOWPOSCHANGED || msg == CM_SHOWINGCHANGED;
}

}  // namespace

TFormShadow::TFormShadow() {
    SetVisible(false);
}

void TFormShadow::AfterConstruction() {
    TWinControl::AfterConstruction();
    timer_ = Create<TTimer>();
}

void TFormShadow::BeforeDestruction() {
    SetTargetForm(nullptr);
    TWinControl::BeforeDestruction();
}

void TFormShadow::SetShadowVisible(bool value) {
    if (!Changes(requested_, value)) return;
    if (value) return StartTimer(kShowDelay, &TFormShadow::ShowTimerTick);
    active_ = false;
    timer_->SetEnabled(false);
    ShowShadow(false);
}

void TFormShadow::SetTargetForm(TForm* form) {
    if (form == target_) return;
    if (target_) {
        target_->SetWindowProc(std::exchange(savedWndProc_, nullptr));
        timer_->SetEnabled(false);
    }
    target_ = form;
    tracking_ = form != nullptr;
    if (form) {
        savedWndProc_ = form->GetWindowProc();
        form->SetWindowProc(Handler(this, &TFormShadow::TargetWndProc));
        savedTransparentColor_ = form->TransparentColorValue;
        form->DoubleBuffered = true;
        form->Handle();
        SetBoundsRect(form->BoundsRect());
        form->FreeNotification(*this);
    }
    needRebuild_ = true;
    RefreshTargetPos(0);
}

void TFormShadow::SetOffset(int value) {
    if (Changes(offset_, value)) RefreshTargetPos(0);
}

void TFormShadow::SetShadowColor(TColor value) {
    if (Changes(shadowColor_, value)) UpdateLayer();
}

void TFormShadow::WndProc(TMessage& message) {
    if (message.Msg == WM_NCHITTEST)
        message.Result = HTTRANSPARENT;
    else
        TWinControl::WndProc(message);
}

void TFormShadow::CreateParams(TCreateParams& params) {
    params.Style = WS_POPUP;
    // The hit test passes clicks on to this thread's windows only; WS_EX_TRANSPARENT does so for all.
    params.ExStyle = WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_TRANSPARENT;
    params.ClassStyle = CS_DBLCLKS | CS_OWNDC;
    params.Bounds = Bounds(kOffScreen, 0, 0, 0);
}

void TFormShadow::Notification(TComponent& removed) {
    if (&removed != target_) return;
    ShowShadow(false);
    SetTargetForm(nullptr);
}

void TFormShadow::TargetWndProc(TMessage& message) {
    if (active_ && message.Msg == WM_DESTROY) ShowShadow(false);
    // The target's own handling may free us both. Its failures are its own, and go to the application.
    const Weak<TFormShadow> self{this};
    Fire(savedWndProc_, message);
    if (!self || !active_ || !IsFollowed(message.Msg)) return;
    try {
        Follow(message);
    } catch (const std::exception& error) {
        DebugOutput(error.what());
    }
}

void TFormShadow::TargetWMSize(TMessage& message) {
    if (message.WParam == SIZE_RESTORED) ShowShadow(true);
    if (message.WParam == SIZE_MINIMIZED || message.WParam == SIZE_MAXIMIZED) ShowShadow(false);
}

void TFormShadow::PaintTargetMask(TBitmap& bitmap) {
    TBitmap mask{target_->ClientWidth(), target_->ClientHeight(), pf32bit};
    target_->PaintTo(mask.Canvas().Handle());
    if (target_->TransparentColor) MaskOutColor(mask, target_->TransparentColorValue);
    const TPoint at = target_->ClientOrigin() - target_->BoundsRect().TopLeft();
    bitmap.Canvas().CopyRect(mask.Rect().Offset(at.X + kShadowMargin, at.Y + kShadowMargin), mask.Canvas(),
                             mask.Rect());
}

void TFormShadow::Blur(TBitmap& bitmap, int passes) {
    BlurColors(bitmap, passes);
}

void TFormShadow::BuildRectShadow(TSize size) {
    if (template_.Empty()) {
        template_ = ShadowTemplateShape();
        Blur(template_, blurPasses_);
        TintTemplateRim(template_, shadowColor_);
    }
    if (!BeginBuild(size, false)) return;
    AssembleShadow(bitmap_, template_);
    UpdateLayer();
}

void TFormShadow::BuildRegionShadow() {
    if (!BeginBuild(TargetSize(), true)) return;
    ClearPixels(bitmap_);
    {
        const HDC dc = bitmap_.Canvas().Handle();
        SelectClipRgn(dc, region_.Get());
        const Finally unclip{[dc] { SelectClipRgn(dc, nullptr); }};
        FillSolidRect(dc, bitmap_.Rect(), clWhite);
        PaintTargetMask(bitmap_);
    }
    Blur(bitmap_, blurPasses_);
    TintAroundRegion(bitmap_, region_.Get(), shadowColor_);
    UpdateLayer();
}

void TFormShadow::RefreshTargetPos(UINT flags) {
    if (const HWND window = TargetWindow())
        SetWindowPos(window, nullptr, 0, 0, 0, 0, flags | kStayPut | SWP_NOZORDER | SWP_FRAMECHANGED);
}

void TFormShadow::ShowTimerTick() {
    active_ = requested_;
    StartDelayTimer();
    if (TargetShowing()) RefreshTargetPos(active_ ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
}

void TFormShadow::DelayTimerTick() {
    StartTimer(kAliveCheckInterval, &TFormShadow::CheckTargetAlive);
    UpdateSnapshot();
}

void TFormShadow::UpdateSnapshot() {
    if (!TargetWindow() || snapshot_.Rect().Size() == TargetSize()) return;
    snapshot_.SetSize(TargetSize().cx, TargetSize().cy);
    snapshot_.Canvas().CopyRect(snapshot_.Rect(), target_->Canvas(), snapshot_.Rect());
    const int spare = std::min(bitmap_.Width() - snapshot_.Width(), bitmap_.Height() - snapshot_.Height());
    if (spare <= kShadowMargin + 1) return;
    InsetSnapshot(bitmap_, snapshot_, regionMode_ ? region_.Get() : nullptr);
    UpdateLayer();
}

void TFormShadow::StartDelayTimer() {
    StartTimer(kSnapshotDelay, &TFormShadow::DelayTimerTick);
}

void TFormShadow::Follow(TMessage& message) {
    if (!TargetShowing()) return ShowShadow(false);
    switch (message.Msg) {
        case WM_SIZE: return TargetWMSize(message);
        case WM_WINDOWPOSCHANGING: return TargetPosChanging(*message.Pointer<WINDOWPOS>());
        case WM_WINDOWPOSCHANGED: return TargetPosChanged(*message.Pointer<WINDOWPOS>());
        default: return ShowShadow(true);
    }
}

/// A shadow shrinks ahead of its target and grows after it, so that it never sticks out.
void TFormShadow::TargetPosChanging(const WINDOWPOS& position) {
    if (target_->GetWindowState() != wsNormal || (position.flags & SWP_HIDEWINDOW)) return ShowShadow(false);
    const TSize size{position.cx, position.cy};
    if (!position.hwndInsertAfter && size == TSize{}) {
        if (bitmap_.Empty()) return;
        ShowShadow(true);
        tracking_ = true;
        return;
    }
    const bool shrinks = size.cx < TargetSize().cx || size.cy < TargetSize().cy;
    if (!shrinks || size.cx <= 0 || size.cy <= 0 || (position.flags & SWP_NOSIZE)) return;
    BuildRectShadow(size);
    Place(position.flags & SWP_NOMOVE ? target_->BoundsRect().TopLeft() : TPoint{position.x, position.y});
    extraFlags_ = 0;
    StartDelayTimer();
    tracking_ = true;
}

void TFormShadow::TargetPosChanged(const WINDOWPOS& position) {
    const bool onlyMoved =
        !(position.flags & SWP_NOMOVE) && bitmap_.Rect().Size() == ShadowSizeFor(TargetSize());
    if (!onlyMoved && TargetSize() == builtSize_) return;
    if (!onlyMoved && target_->GetWindowState() == wsNormal) BuildForTarget();

    UINT flags = std::exchange(extraFlags_, 0) | (position.flags & SWP_HIDEWINDOW);
    if (flags == 0) flags = onlyMoved ? SWP_SHOWWINDOW : position.flags & SWP_SHOWWINDOW;
    Place(target_->BoundsRect().TopLeft());
    if (flags != 0) ShowShadow(!(flags & SWP_HIDEWINDOW));
    if (!onlyMoved) StartDelayTimer();
    tracking_ = true;
}

void TFormShadow::BuildForTarget() {
    if (!region_) region_ = RegionHandle{CreateRectRgn(0, 0, 1, 1)};
    if (GetWindowRgn(TargetWindow(), region_.Get()) != COMPLEXREGION) return BuildRectShadow(TargetSize());
    OffsetRgn(region_.Get(), kShadowMargin, kShadowMargin);
    BuildRegionShadow();
}

bool TFormShadow::BeginBuild(TSize size, bool regionMode) {
    if (!active_ || !TargetWindow() || target_->GetParent()) return false;
    const TSize needed = ShadowSizeFor(size);
    const bool keyChanged =
        target_->TransparentColor && target_->TransparentColorValue != savedTransparentColor_;
    if (!needRebuild_ && !keyChanged && bitmap_.Rect().Size() == needed) return false;
    bitmap_.SetSize(needed.cx, needed.cy);
    regionMode_ = regionMode;
    needRebuild_ = false;
    builtSize_ = size;
    return true;
}

void TFormShadow::ShowShadow(bool show) {
    // Until something is built there is no window, so an embedded page never has one.
    if (!HandleAllocated()) return;
    show = show && target_ && !target_->GetParent() && target_->GetWindowState() == wsNormal;
    // The target may have moved while it was hidden.
    if (show) Place(target_->BoundsRect().TopLeft());
    SetWindowPos(Handle(), TargetWindow(), 0, 0, 0, 0, kStayPut | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

void TFormShadow::Place(TPoint targetPosition) {
    if (!HandleAllocated()) return;
    const int shift = offset_ - kShadowMargin;
    SetWindowPos(Handle(), TargetWindow(), targetPosition.X + shift, targetPosition.Y + shift,
                 bitmap_.Width(), bitmap_.Height(), SWP_NOACTIVATE);
}

void TFormShadow::UpdateLayer() {
    if (bitmap_.Empty()) return;
    // Wine blends only if the desktop has a compositor, and does not tell. Without one, the shadow would be
    // a thick black frame. Nor does it keep the shadow below its form, which the snapshot would then hide.
    TBitmap flattened = RunsUnderWine() ? FlattenedShadow(bitmap_) : TBitmap{};
    TBitmap& shown = flattened.Empty() ? bitmap_ : flattened;
    SIZE size{bitmap_.Width(), bitmap_.Height()};
    POINT origin{};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    UpdateLayeredWindow(Handle(), nullptr, nullptr, &size, shown.Canvas().Handle(), &origin, 0, &blend,
                        ULW_ALPHA);
}

void TFormShadow::StartTimer(int interval, void (TFormShadow::*tick)()) {
    timer_->OnTimer = Handler(this, tick);
    timer_->Start(interval);
}

void TFormShadow::CheckTargetAlive() {
    if (!tracking_ || IsWindowVisible(TargetWindow())) return;
    ShowShadow(false);
    tracking_ = false;
}

}  // namespace kv
