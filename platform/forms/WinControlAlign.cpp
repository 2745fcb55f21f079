#include <algorithm>
#include <climits>

#include "platform/forms/WinControl.h"

namespace kv {

void TWinControl::EnableAlign() {
    if (--alignLocks_ == 0 && alignPending_) Realign();
}

void TWinControl::AlignControls(TControl* /*changed*/, TRect& rect) {
    AdjustClientRect(rect);
    for (const TAlign align : {alTop, alBottom, alLeft, alRight, alClient, alCustom, alNone}) {
        const std::vector<TControl*> list = AlignList(align);
        for (int index = 0; index < std::ssize(list); ++index)
            AlignChild(*list[index], rect, {&list, index, align});
    }
    ControlsAligned();
    if (autoSize_ && showing_) AdjustSize();
}

bool TWinControl::CanAutoSize(TSize& size) {
    const TRect extents = GetControlExtents();
    if (extents.IsEmpty() || align_ == alClient) return true;
    TRect inner = GetClientRect();
    AdjustClientRect(inner);
    if (align_ != alTop && align_ != alBottom) size.cx = extents.Right + bounds_.Width() - inner.Right;
    if (align_ != alLeft && align_ != alRight) size.cy = extents.Bottom + bounds_.Height() - inner.Bottom;
    return true;
}

TRect TWinControl::GetControlExtents() {
    TRect extents{INT_MAX, INT_MAX, 0, 0};
    for (const TControl* child : controls_) {
        if (!child->TakesRoom()) continue;
        const TRect& bounds = child->bounds_;
        extents = {std::min(extents.Left, bounds.Left), std::min(extents.Top, bounds.Top),
                   std::max(extents.Right, bounds.Right), std::max(extents.Bottom, bounds.Bottom)};
    }
    return extents;
}

void TWinControl::AlignControl(TControl* changed) {
    if (IsDestroying()) return;
    alignPending_ = true;
    if (alignLocks_ > 0) return;
    // The children that move now ask for the very alignment that is under way.
    ++alignLocks_;
    const Finally done{[this] {
        --alignLocks_;
        alignPending_ = false;
    }};
    TRect rect = GetClientRect();
    AlignControls(changed, rect);
}

std::vector<TControl*> TWinControl::AlignList(TAlign align) {
    std::vector<TControl*> list;
    for (TControl* child : controls_)
        if (child->align_ == align && (align == alNone || child->TakesRoom())) list.push_back(child);
    std::ranges::stable_sort(list, [this, align](TControl* first, TControl* second) {
        const TRect &a = first->bounds_, &b = second->bounds_;
        switch (align) {
            case alTop: return a.Top < b.Top;
            case alBottom: return a.Bottom > b.Bottom;
            case alLeft: return a.Left < b.Left;
            case alRight: return a.Right > b.Right;
            default: return align == alCustom && CustomAlignInsertBefore(first, second);
        }
    });
    return list;
}

/// Gives the control its share of `rect`, and takes from `rect` what it really occupies.
void TWinControl::AlignChild(TControl& control, TRect& rect, const TAlignInfo& info) {
    const TRect& bounds = control.bounds_;
    switch (info.Align) {
        case alTop:
            PlaceChild(control, {rect.Left, rect.Top, rect.Right, rect.Top + bounds.Height()});
            rect.Top += bounds.Height();
            return;
        case alBottom:
            PlaceChild(control, {rect.Left, rect.Bottom - bounds.Height(), rect.Right, rect.Bottom});
            rect.Bottom -= bounds.Height();
            return;
        case alLeft:
            PlaceChild(control, {rect.Left, rect.Top, rect.Left + bounds.Width(), rect.Bottom});
            rect.Left += bounds.Width();
            return;
        case alRight:
            PlaceChild(control, {rect.Right - bounds.Width(), rect.Top, rect.Right, rect.Bottom});
            rect.Right -= bounds.Width();
            return;
        case alClient: return PlaceChild(control, rect);
        case alCustom: {
            TRect wanted = bounds;
            CustomAlignPosition(&control, wanted, rect, info);
            return PlaceChild(control, wanted);
        }
        case alNone:
            if (control.anchors_ == NaturalAnchors(alNone) || control.IsLoading()) return;
            return PlaceChild(control, control.AnchoredBounds({ClientWidth(), ClientHeight()}));
    }
}

void TWinControl::PlaceChild(TControl& control, const TRect& bounds) {
    const ScopedValue aligning{control.beingAligned_, true};
    control.SetBoundsRect(bounds);
}

}  // namespace kv
