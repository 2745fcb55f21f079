#include "controls/panels/XPTillerSclBar.h"

#include <cstdlib>

#include "platform/forms/WinControl.h"
#include "platform/png/PngObject.h"

namespace kv {
namespace {

constexpr TSize kInitialSize{10, 121};
constexpr int kRepeatInterval = 50;
/// The rounded ends of the track and the thumb, which are not stretched.
constexpr int kSkinCap = 10;

struct TSkin {
    const char* Track;
    const char* FirstButton;
    const char* SecondButton;
    const char* Thumb;
    TSliceAxis Axis;
    /// Each state is drawn over the normal picture.
    bool Layered;
};

/// By `TScrollBarKind`.
constexpr TSkin kSkins[] = {
    {"SCROLLBAR_HORZ_BKG", "SCROLLBAR_ARROWLEFT", "SCROLLBAR_ARROWRIGHT", "SCROLLBAR_HORZBAR", saHorizontal,
     false},
    {"SCROLLBAR_BKG", "SCROLLBAR_ARROWUP", "SCROLLBAR_ARROWDOWN", "SCROLLBAR_BAR", saVertical, true},
};

TPNGObject StateImage(const String& name, TButtonState state) {
    const char* suffix = state == bsUp ? "_HIGHLIGHT" : state == bsDown ? "_DOWN" : "_NORMAL";
    return TPNGObject::FromResource(name + suffix);
}

void DrawSkinPart(TCanvas& canvas, const TSkin& skin, TDrawScrollBar type, const TRect& rect,
                  TButtonState state) {
    if (type == dsTrack)
        StateImage(skin.Thumb, state).DrawThreeSliced(canvas, rect, skin.Axis, kSkinCap);
    else if (type == dsLeftBtn || type == dsRightBtn)
        canvas.Draw(rect.Left, rect.Top,
                    StateImage(type == dsLeftBtn ? skin.FirstButton : skin.SecondButton, state));
}

bool IsButton(TScrollPart part) {
    return part == spFirstButton || part == spSecondButton;
}

bool IsTrack(TScrollPart part) {
    return part == spBeforeThumb || part == spAfterThumb;
}

bool Repeats(TScrollPart part) {
    return IsButton(part) || IsTrack(part);
}

}  // namespace

TXPTillerScrollBar::TXPTillerScrollBar() {
    SetBounds(0, 0, kInitialSize.cx, kInitialSize.cy);
}

void TXPTillerScrollBar::BeforeDestruction() {
    StopTimer();
    OnDrawControl = nullptr;
    OnChange = OnEnabledChange = nullptr;
    OnScroll = nullptr;
    TGraphicControl::BeforeDestruction();
}

void TXPTillerScrollBar::SetParent(TWinControl* value) {
    TGraphicControl::SetParent(value);
    if (value) value->DoubleBuffered = true;
}

void TXPTillerScrollBar::SetKind(TScrollBarKind value) {
    if (!Changes(kind_, value)) return;
    if (!IsLoading()) SetBounds(GetLeft(), GetTop(), GetHeight(), GetWidth());
    LayOut();
}

void TXPTillerScrollBar::SetAutoHide(bool value) {
    autoHide_ = value;
    UpdateVisible();
}

void TXPTillerScrollBar::SetPosition(int value) {
    if (!Changes(range_.Position, std::max(std::min(value, range_.Max), range_.Min))) return;
    if (pressed_ != spThumb) Invalidate();
    Fire(OnChange, this);
}

void TXPTillerScrollBar::SetMin(int value) {
    if (!Changes(range_.Min, std::min(value, range_.Max))) return;
    const Weak self{this};
    if (range_.Position < range_.Min) SetPosition(range_.Min);
    if (self) RangeChanged();
}

void TXPTillerScrollBar::SetMax(int value) {
    if (!Changes(range_.Max, std::max(value, range_.Min))) return;
    const Weak self{this};
    if (range_.Position > range_.LastPosition()) SetPosition(range_.LastPosition());
    if (self) RangeChanged();
}

void TXPTillerScrollBar::SetPageSize(int value) {
    if (value >= 0 && Changes(range_.PageSize, value)) RangeChanged();
}

void TXPTillerScrollBar::SetParams(int min, int max, int position, int pageSize) {
    range_ = {min, max, position, pageSize};
    range_.Position = std::max(std::min(position, range_.LastPosition()), min);
    Repaint();
}

void TXPTillerScrollBar::WndProc(TMessage& message) {
    switch (message.Msg) {
        case CM_MOUSEENTER: return HandleMouseEnter();
        case CM_MOUSELEAVE: return HandleMouseLeave(message);
        case CM_ENABLEDCHANGED: return HandleEnabledChanged(message);
        default: return TGraphicControl::WndProc(message);
    }
}

void TXPTillerScrollBar::Paint() {
    // A dragged thumb follows the pointer to the pixel, not the position.
    if (pressed_ != spThumb) LayOut();
    const TRect client = GetClientRect();
    TBitmap buffer{client.Width(), client.Height()};
    buffer.Canvas().CopyRect(client, Canvas(), client);

    const struct {
        TDrawScrollBar Type;
        TRect Rect;
        TButtonState State;
    } parts[] = {
        {dsBackground, client, bsExclusive},
        {dsSpace, layout_.TrackRect(), TrackState()},
        {dsTrack, layout_.PartRect(spThumb), PartState(spThumb)},
        {dsLeftBtn, layout_.PartRect(spFirstButton), PartState(spFirstButton)},
        {dsRightBtn, layout_.PartRect(spSecondButton), PartState(spSecondButton)},
        {dsSpaceLeft, layout_.PartRect(spBeforeThumb), PartState(spBeforeThumb)},
        {dsSpaceRight, layout_.PartRect(spAfterThumb), PartState(spAfterThumb)},
    };
    const bool mouseIn = mouseInside_ || pressed_ == spThumb;
    for (const auto& [type, rect, state] : parts) {
        if (OwnerDraw && OnDrawControl)
            Fire(OnDrawControl, buffer.Canvas(), kind_, type, rect, state, mouseIn);
        else
            DrawControl(buffer.Canvas(), kind_, type, rect, state, mouseIn);
    }
    Canvas().Draw(0, 0, buffer);
}

void TXPTillerScrollBar::MouseDown(TMouseButton button, TShiftState shift, TPoint at) {
    const Weak self{this};
    if (button == mbLeft) {
        StopTimer();
        startChange_ = true;
        grip_ = layout_.ThumbStart() - Axis().Of(at);
        SetPressedPart(hot_);
    }
    if (self) TGraphicControl::MouseDown(button, shift, at);
}

void TXPTillerScrollBar::MouseMove(TShiftState shift, TPoint at) {
    const Weak self{this};
    SetHotPart(PartAt(at));
    if (pressed_ == spThumb)
        DragThumbTo(Axis().Of(at) + grip_);
    else
        pointer_ = at;
    if (self) TGraphicControl::MouseMove(shift, at);
}

void TXPTillerScrollBar::MouseUp(TMouseButton button, TShiftState shift, TPoint at) {
    if (button != mbLeft) return TGraphicControl::MouseUp(button, shift, at);
    StopTimer();
    SetPressedPart(spNone);
    SetHotPart(PartAt(at));
    const Weak self{this};
    TGraphicControl::MouseUp(button, shift, at);
    if (self) Fire(OnLastChange, this);
}

void TXPTillerScrollBar::DrawControl(TCanvas& canvas, TScrollBarKind kind, TDrawScrollBar type,
                                     const TRect& rect, TButtonState state, bool /*mouseIn*/) {
    const TSkin& skin = kSkins[kind];
    if (type == dsBackground) {
        const TRect track =
            kind == sbVertical ? rect.Inflated(0, -BarBtnSize) : rect.Inflated(-BarBtnSize, 0);
        TPNGObject::FromResource(skin.Track).DrawThreeSliced(canvas, track, skin.Axis, kSkinCap);
    } else if (state != bsDisabled) {
        if (skin.Layered) DrawSkinPart(canvas, skin, type, rect, bsExclusive);
        DrawSkinPart(canvas, skin, type, rect, state);
    }
}

void TXPTillerScrollBar::LayOut() {
    layout_ = {Axis(), GetClientRect().Size(), BarBtnSize, range_, GetEnabled()};
}

void TXPTillerScrollBar::RangeChanged() {
    Invalidate();
    SetEnabled(range_.Max - range_.Min >= range_.PageSize);
}

TButtonState TXPTillerScrollBar::PartState(TScrollPart part) const {
    if (!GetEnabled()) return bsDisabled;
    if (pressed_ == spNone) return part == hot_ && !IsTrack(part) ? bsUp : bsExclusive;
    return part == pressed_ && (part == hot_ || !IsButton(part)) ? bsDown : bsExclusive;
}

TButtonState TXPTillerScrollBar::TrackState() const {
    if (!GetEnabled()) return bsDisabled;
    return pressed_ == spNone ? bsUp : IsButton(pressed_) ? bsExclusive : bsDown;
}

// The parent is not told.
void TXPTillerScrollBar::HandleMouseEnter() {
    mouseInside_ = true;
    Invalidate();
    Fire(OnMouseEnter, this);
}

void TXPTillerScrollBar::HandleMouseLeave(TMessage& message) {
    const Weak self{this};
    TGraphicControl::WndProc(message);
    if (!self) return;
    mouseInside_ = false;
    SetHotPart(spNone);
    Invalidate();
    Fire(OnMouseLeave, this);
}

void TXPTillerScrollBar::HandleEnabledChanged(TMessage& message) {
    TGraphicControl::WndProc(message);
    if (!GetEnabled()) {
        pressed_ = hot_ = spNone;
        StopTimer();
    }
    UpdateVisible();
    Fire(OnEnabledChange, this);
}

/// A held part repeats only while the pointer is on it.
void TXPTillerScrollBar::SetHotPart(TScrollPart part) {
    if (!Changes(hot_, part)) return;
    if (Repeats(pressed_)) hot_ == pressed_ ? StartTimer(kRepeatInterval) : StopTimer();
    Invalidate();
}

void TXPTillerScrollBar::SetPressedPart(TScrollPart part) {
    if (part == spAfterThumb && !layout_.HasThumb()) part = spNone;
    if (!Changes(pressed_, part)) return;
    Invalidate();
    if (Repeats(part)) StartRepeat();
}

void TXPTillerScrollBar::StartRepeat() {
    const Weak self{this};
    StepPosition();
    // A handler may have ended the press.
    if (!self || !Repeats(pressed_)) return;
    startChange_ = false;
    StartTimer(WaitInterval);
}

void TXPTillerScrollBar::StartTimer(int interval) {
    if (!timer_) timer_ = Create<TTimer>();
    timer_->OnTimer = Handler(this, &TXPTillerScrollBar::Tick);
    timer_->Start(interval);
}

void TXPTillerScrollBar::StopTimer() {
    if (timer_) timer_->Free();
    startChange_ = false;
}

void TXPTillerScrollBar::Tick() {
    timer_->SetInterval(kRepeatInterval);
    // Paging ends when the thumb arrives under the pointer.
    if (IsTrack(pressed_)) SetHotPart(PartAt(pointer_));
    if (hot_ == pressed_) StepPosition();
}

void TXPTillerScrollBar::StepPosition() {
    const bool small = IsButton(pressed_), back = pressed_ == spFirstButton || pressed_ == spBeforeThumb;
    const int step = small ? SmallChange : LargeChange;
    const int target = std::min(range_.Position + (back ? -step : step), range_.LastPosition());
    ScrollTo(std::max(target, range_.Min), small ? scSmall : scLarge, back ? smDec : smAdd);
}

void TXPTillerScrollBar::DragThumbTo(int start) {
    const int position = layout_.MoveThumb(start, range_);
    Invalidate();
    ScrollTo(position, scTrackMove, position > range_.Position ? smAdd : smDec);
}

void TXPTillerScrollBar::ScrollTo(int position, TScrollCode code, TScrollMode mode) {
    const int change = std::abs(position - range_.Position);
    if (change == 0) return;
    const bool first = std::exchange(startChange_, false);
    const Weak self{this};
    SetPosition(position);
    if (self) Fire(OnScroll, this, first, code, mode, change);
}

}  // namespace kv
