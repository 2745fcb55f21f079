#include "controls/panels/XPTillerPanel.h"

namespace kv {
namespace {

/// The whole side of `view` that the bar is aligned to.
TRect SideOf(const TRect& view, const TControl& bar) {
    switch (bar.GetAlign()) {
        case alLeft: return kHorizontal.With(view, {view.Left, view.Left + bar.GetWidth()});
        case alRight: return kHorizontal.With(view, {view.Right - bar.GetWidth(), view.Right});
        case alTop: return kVertical.With(view, {view.Top, view.Top + bar.GetHeight()});
        case alBottom: return kVertical.With(view, {view.Bottom - bar.GetHeight(), view.Bottom});
        default: return bar.BoundsRect();
    }
}

}  // namespace

void TXPTillerCustomPanel::UpdateScrollBars() {
    UpdateHorzScrollBar();
    UpdateVertScrollBar();
}

/// Aligned children share the whole scrolled extent, not only what is in view.
void TXPTillerCustomPanel::AdjustClientRect(TRect& rect) {
    for (const TAxis axis : kBothAxes) {
        const TXPTillerScrollBar* bar = ScrollerOf(axis).Bar;
        if (!bar) continue;
        const int view = axis.Of(GetClientRect().Size());
        const int start = bar->GetVisible() ? -bar->GetPosition() : 0;
        rect = axis.With(rect, {start, start + (bar->GetVisible() ? std::max(view, bar->GetMax()) : view)});
    }
    TKvCustomControl::AdjustClientRect(rect);
}

void TXPTillerCustomPanel::AlignControls(TControl* changed, TRect& rect) {
    TKvCustomControl::AlignControls(changed, rect);
    // A bar that is aligned on the panel must not travel with the content.
    for (const Scroller& scroller : scrollers_) {
        TXPTillerScrollBar* bar = scroller.Bar;
        if (bar && bar->GetParent() == this) bar->SetBoundsRect(SideOf(GetClientRect(), *bar));
    }
}

bool TXPTillerCustomPanel::IsScrolled(const TControl& child) const {
    return &child != GetHScrollBar() && &child != GetVScrollBar();
}

void TXPTillerCustomPanel::AttachScrollBar(TAxis axis, TXPTillerScrollBar* bar) {
    ReleaseScrollBar(axis);
    ScrollerOf(axis).Bar = bar;
    FollowScrollBar(axis);
    if (!bar) return;
    bar->SetEnabled(true);
    bar->SetVisible(false);
    bar->OnChange = [this, axis](TObject*) { FollowScrollBar(axis); };
    bar->OnLastChange = [this](TObject*) { Invalidate(); };
    axis.Vertical ? UpdateVertScrollBar() : UpdateHorzScrollBar();
}

/// The bar may outlive the panel.
void TXPTillerCustomPanel::ReleaseScrollBar(TAxis axis) {
    if (const auto bar = std::exchange(ScrollerOf(axis).Bar, {})) bar->OnChange = bar->OnLastChange = nullptr;
}

void TXPTillerCustomPanel::FollowScrollBar(TAxis axis) {
    Scroller& scroller = ScrollerOf(axis);
    const int position = scroller.Bar ? scroller.Bar->GetPosition() : 0;
    const TPoint delta = axis.Point(std::exchange(scroller.Applied, position) - position, 0);
    if (delta != TPoint{}) ScrollBy(delta.X, delta.Y);
}

void TXPTillerCustomPanel::UpdateScrollBar(TAxis axis) {
    Scroller& scroller = ScrollerOf(axis);
    TXPTillerScrollBar* bar = scroller.Bar;
    if (!bar || updatingScrollBars_ || !GetParent()) return;
    const ScopedValue updating{updatingScrollBars_, true};

    const int end = ContentEnd(axis), view = axis.Of(GetClientRect().Size());
    const int position = bar->GetPosition(), total = position + end;
    const int growth = std::exchange(scroller.Growth, 0);
    const bool needed = total > view;
    // Where the content leaves room at its end, the bar gives up as much as it takes to close the gap.
    if (needed)
        bar->SetParams(0, total - 1, end < view ? position - growth : position, view);
    else
        bar->SetParams(0, 0, 0, 0);
    FollowScrollBar(axis);

    ShowScrollBar(*bar, needed && GetVisible());
    if (GetHScrollBar() && GetVScrollBar()) GetHScrollBar()->Both = GetVScrollBar()->GetVisible();
    Realign();
}

void TXPTillerCustomPanel::ShowScrollBar(TXPTillerScrollBar& bar, bool visible) {
    if (visible == bar.GetVisible()) return;
    bar.SetVisible(visible);
    if (GetAlign() == alNone) return;
    // The parent may be in the middle of aligning the panel, and then ignores the bar's own request.
    TRect rect = GetParent()->GetClientRect();
    GetParent()->AlignControls(nullptr, rect);
}

int TXPTillerCustomPanel::ContentEnd(TAxis axis) const {
    int end = 0;
    for (const TControl* child : Controls())
        if (child->GetVisible() && IsScrolled(*child)) end = std::max(end, axis.Of(child->BoundsRect()).End);
    return end;
}

}  // namespace kv
