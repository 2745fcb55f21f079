#include "controls/panels/XPTillerPanel.h"

// The panel's geometry and messages. Painting and scrolling have files of their own.

namespace kv {
namespace {

int FrameWidth(TFrameStyleEx style, int bevelWidth) {
    switch (style) {
        case fsNone: return 0;
        case fsFlat: return 1;
        case fsStatus:
        case fsPopup: return bevelWidth;
        default: return 2;
    }
}

}  // namespace

TXPTillerCustomPanel::TXPTillerCustomPanel() {
    ControlStyle = {csAcceptsControls, csCaptureMouse, csClickEvents, csFramed,
                    csOpaque,          csDoubleClicks, csReplicatable};
    DoubleBuffered = true;
    BevelInner = BevelOuter = bvNone;
    SetColor(clBtnFace);
    SetCtl3D(false);
    picture_.OnChange = [this] { BackgroundPictureChanged(); };
}

void TXPTillerCustomPanel::BeforeDestruction() {
    for (const TAxis axis : kBothAxes) ReleaseScrollBar(axis);
    TKvCustomControl::BeforeDestruction();
}

void TXPTillerCustomPanel::SetBorderWidth(int value) {
    TKvCustomControl::SetBorderWidth(value);
    SetLook(frame_.BorderWidth, value);
}

void TXPTillerCustomPanel::SetAlignmentVertical(TAlignmentVertical value) {
    if (!Changes(alignmentVertical_, value)) return;
    Realign();
    Invalidate();
}

void TXPTillerCustomPanel::SetBackgroundOptions(TXPTilrePictureOptions value) {
    if (Changes(pictureOptions_, value)) BackgroundPictureChanged();
}

void TXPTillerCustomPanel::SetTransparent(bool value) {
    if (!Changes(frame_.Transparent, value)) return;
    ControlStyle.Put(csOpaque, !value);
    RedrawBackground();
}

void TXPTillerCustomPanel::SetTransparentValue(BYTE value) {
    if (Changes(transparentValue_, value)) RedrawBackground();
}

void TXPTillerCustomPanel::SetParentBackground(bool value) {
    ControlStyle.Put(csOpaque, !value);
    TKvCustomControl::SetParentBackground(value);
}

TRect TXPTillerCustomPanel::GetClientRect() const {
    if (HandleAllocated()) return TKvCustomControl::GetClientRect();
    const TSize size = InnerRect().Size();
    return {0, 0, size.cx, size.cy};
}

void TXPTillerCustomPanel::SetBounds(int left, int top, int width, int height) {
    const TRect old = BoundsRect();
    if (GetAlign() == alBottom && height != old.Height()) top = old.Bottom - height;
    if (GetAlign() == alRight && width != old.Width()) left = old.Right - width;
    const Weak self{this};
    TKvCustomControl::SetBounds(left, top, width, height);
    if (!self) return;
    for (const TAxis axis : kBothAxes) {
        const int before = axis.Of(old.Size()), now = axis.Of(BoundsRect().Size());
        ScrollerOf(axis).Growth = before > 0 ? std::max(now - before, 0) : 0;
    }
    UpdateScrollBars();
}

void TXPTillerCustomPanel::WndProc(TMessage& message) {
    const Weak self{this};
    switch (message.Msg) {
        case WM_ERASEBKGND:
            if (IsSettled()) return HandleErase(message);
            break;
        case WM_NCPAINT:
            if (IsSettled()) return PaintFrame();
            break;
        case WM_PAINT:
            // The double buffer would bring an empty picture to the screen.
            if (paintLocks_ > 0 && !message.DC()) return DefaultHandler(message);
            break;
        case WM_NCCALCSIZE: {
            TRect& rect = *message.Pointer<TRect>();
            rect = InnerOf(rect);
            return;
        }
        case CM_MOUSEENTER:
        case CM_MOUSELEAVE: return HandleMouseCrossing(message);
        case CM_ISTOOLCONTROL: message.Result = !Locked; return;
    }

    TKvCustomControl::WndProc(message);
    if (!self) return;

    switch (message.Msg) {
        case WM_WINDOWPOSCHANGING:
            if (GetAlign() != alNone) return;
            UpdateVertScrollBar();
            UpdateHorzScrollBar();
            return;
        case WM_WINDOWPOSCHANGED:
            if (IsSettled() && GetTransparent() && TakesRoom()) RedrawBackground();
            return;
        case CM_PARENTCOLORCHANGED: return RedrawBackground();
        case CM_TEXTCHANGED: return Invalidate();
        case CM_VISIBLECHANGED: return HandleVisibleChanged();
        case CM_ENABLEDCHANGED: return HandleEnabledChanged();
    }
}

void TXPTillerCustomPanel::Resize() {
    RedrawBackground();
    TKvCustomControl::Resize();
}

void TXPTillerCustomPanel::FixClientRect(TRect& rect, bool shrinkByBorder) const {
    const int width = FrameWidth(frame_.BorderOuter, frame_.BevelWidth) +
                      FrameWidth(frame_.BorderInner, frame_.BevelWidth) +
                      (shrinkByBorder ? GetBorderWidth() : 0);
    const auto on = [&](TSide side) { return frame_.BorderSides.Has(side) ? width : 0; };
    rect = {rect.Left + on(sdLeft), rect.Top + on(sdTop), rect.Right - on(sdRight),
            rect.Bottom - on(sdBottom)};
}

TRect TXPTillerCustomPanel::InnerOf(TRect rect) const {
    FixClientRect(rect, true);
    return {rect.Left, rect.Top, std::max(rect.Left, rect.Right), std::max(rect.Top, rect.Bottom)};
}

void TXPTillerCustomPanel::RedrawNonClient() {
    if (HandleAllocated())
        SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    Repaint();
}

void TXPTillerCustomPanel::BackgroundPictureChanged() {
    if (pictureOptions_.Has(poAutoSize) && !picture_.Empty())
        SetBounds(GetLeft(), GetTop(), picture_.Width(), picture_.Height());
    if (TGraphic* graphic = picture_.Graphic()) graphic->SetTransparent(pictureOptions_.Has(poTransparent));
    if (!useGradients_ && !painting_) Invalidate();
}

bool TXPTillerCustomPanel::IsSettled() const {
    return !ComponentState().HasAny({csLoading, csReading, csDestroying, csUpdating});
}

void TXPTillerCustomPanel::HandleMouseCrossing(TMessage& message) {
    const Weak self{this};
    TKvCustomControl::WndProc(message);
    if (!self) return;
    if (message.Msg == CM_MOUSELEAVE)
        DoMouseLeave();
    else if (!IsDesigning())
        DoMouseEnter();
}

void TXPTillerCustomPanel::HandleVisibleChanged() {
    for (const Scroller& scroller : scrollers_)
        if (scroller.Bar) scroller.Bar->SetVisible(GetVisible());
    // A bar with nothing to scroll does not come back with the panel.
    UpdateScrollBars();
}

void TXPTillerCustomPanel::HandleEnabledChanged() {
    const std::vector<Weak<TControl>> children{Controls().begin(), Controls().end()};
    if (!GetEnabled()) {
        stayDisabled_ = children;
        std::erase_if(stayDisabled_, [](const TControl* child) { return child->GetEnabled(); });
    }
    for (const auto& child : children) {
        const bool held = std::ranges::count(stayDisabled_, child.Get(), &Weak<TControl>::Get) > 0;
        if (child && !held) child->SetEnabled(GetEnabled());
    }
    // A bar among the children has just been enabled or disabled with them, and that shows it.
    UpdateScrollBars();
}

}  // namespace kv
