#include "controls/base/KvCustomControl.h"

#include <climits>

#include "controls/base/KvConstraints.h"
#include "platform/forms/Form.h"

namespace kv {
namespace {

bool IsAlignedOrAnchored(const TControl* control) {
    return control->GetAlign() != alNone || control->GetAnchors() != NaturalAnchors(alNone);
}

bool JoinsAlignment(const TControl& control) {
    if (control.IsDesigning() && dynamic_cast<const TForm*>(&control)) return false;
    const TControlStyle style = control.ControlStyle;
    return control.GetAlign() == alNone || control.TakesRoom() ||
           (style.Has(csAcceptsControls) && style.Has(csNoDesignVisible));
}

/// Takes a strip as thick as `size` from the side of `rect` that `align` names.
void TakeStrip(TRect& rect, TAlign align, TSize size) {
    switch (align) {
        case alTop: rect.Top += size.cy; break;
        case alBottom: rect.Bottom -= size.cy; break;
        case alLeft: rect.Left += size.cx; break;
        case alRight: rect.Right -= size.cx; break;
        default: break;
    }
}

void ScrollChild(TControl& child, TPoint delta, bool onScreen) {
    const TPoint to = TPoint{child.GetLeft(), child.GetTop()} + delta;
    auto* windowed = dynamic_cast<TWinControl*>(&child);
    if (windowed) windowed->DisableAlign();
    const Finally resume{[windowed] {
        if (windowed) windowed->EnableAlign();
    }};
    if (windowed && windowed->HandleAllocated() && !onScreen) {
        SetWindowPos(windowed->Handle(), nullptr, to.X, to.Y, child.GetWidth(), child.GetHeight(),
                     SWP_NOACTIVATE | SWP_NOZORDER);
    } else {
        child.SetLeft(to.X);
        child.SetTop(to.Y);
    }
}

}  // namespace

TKvCustomControl::TKvCustomControl() {
    padding_.OnChange = [this] { DoPaddingChange(); };
}

void TKvCustomControl::SetAlignWithMargins(bool value) {
    if (!Changes(alignWithMargins_, value)) return;
    RequestAlign();
    Realign();
}

void TKvCustomControl::ScrollBy(int deltaX, int deltaY) {
    const bool onScreen = HandleAllocated() && IsWindowVisible(Handle());
    const auto suspended = SuspendAlign();
    for (TControl* child : std::vector{Controls()})
        if (IsScrolled(*child)) ScrollChild(*child, {deltaX, deltaY}, onScreen);
}

void TKvCustomControl::UpdateControlOriginalParentSize(TControl& /*control*/, TSize& size) {
    size = PaddedSize();
}

void TKvCustomControl::SetParent(TWinControl* value) {
    TKvControl::SetParent(value);
    if (!value) return;
    if (!dynamic_cast<TForm*>(value)) value->DoubleBuffered = true;
    UpdateAnchorRules();
}

void TKvCustomControl::SetBounds(int left, int top, int width, int height) {
    if (HasBounds(left, top, width, height)) return;
    const auto suspended = SuspendAlign();
    TKvControl::SetBounds(left, top, width, height);
    RequestAlign();
}

void TKvCustomControl::AlignControls(TControl* changed, TRect& rect) {
    const Finally renew{[this] { referenceSize_ = PaddedSize(); }};
    if (!alignWithMargins_) return TKvControl::AlignControls(changed, rect);

    if (AnchorsChanged()) UpdateAnchorRules();
    if (std::ranges::any_of(Controls(), IsAlignedOrAnchored)) {
        AdjustClientRect(rect);
        for (const TAlign align : {alTop, alBottom, alLeft, alRight, alClient, alCustom, alNone}) {
            const std::vector<TControl*> children = ChildrenAligned(align, changed);
            for (int i = 0; i < std::ssize(children); ++i)
                ArrangeControl(*children[i], PaddedSize(), align, {&children, i, align}, rect);
        }
        ControlsAligned();
    }
    if (Showing()) AdjustSize();
}

void TKvCustomControl::WndProc(TMessage& message) {
    if (message.Msg == WM_WINDOWPOSCHANGING) referenceSize_ = PaddedSize();
    TKvControl::WndProc(message);
}

void TKvCustomControl::CreateHandle() {
    TKvControl::CreateHandle();
    for (TControl* child : Controls())
        if (auto* item = dynamic_cast<TKvLayoutItem*>(child)) item->UpdateAnchorRules();
}

void TKvCustomControl::ConstrainedResize(TSizeConstraints& limits) {
    CalcConstraints(limits);
    TKvControl::ConstrainedResize(limits);
}

TRect TKvCustomControl::GetControlExtents() {
    TRect extents{INT_MAX, INT_MAX, 0, 0};
    for (const TControl* child : Controls()) {
        if (!child->TakesRoom()) continue;
        const TRect bounds = OuterBounds(*child);
        extents = {std::min(extents.Left, bounds.Left), std::min(extents.Top, bounds.Top),
                   std::max(extents.Right, bounds.Right), std::max(extents.Bottom, bounds.Bottom)};
    }
    return extents;
}

void TKvCustomControl::CalcConstraints(TSizeConstraints& limits) {
    if (!HandleAllocated() || Controls().empty()) return;
    TRect room = GetClientRect();
    AdjustClientRect(room);
    if (!room.IsEmpty()) limits = ContainerLimits(limits, OuterBounds(*this).Size(), room.Size(), Controls());
}

void TKvCustomControl::ArrangeControl(TControl& control, TSize parentSize, TAlign align,
                                      const TAlignInfo& info, TRect& rect, bool updateAnchorOrigin) {
    if (control.GetAnchors() != NaturalAnchors(align)) AnchorChild(control, parentSize, updateAnchorOrigin);
    if (align != alNone) AlignChildWithMargins(control, align, info, rect);
}

std::vector<TControl*> TKvCustomControl::ChildrenAligned(TAlign align, TControl* changed) {
    std::vector<TControl*> children;
    if (changed && changed->GetAlign() == align && (align == alNone || changed->TakesRoom()))
        children.push_back(changed);
    for (TControl* child : Controls()) {
        if (child == changed || child->GetAlign() != align || !JoinsAlignment(*child)) continue;
        const auto follows = [&](TControl* entry) { return InsertBefore(*child, *entry, align); };
        children.insert(std::ranges::find_if(children, follows), child);
    }
    return children;
}

bool TKvCustomControl::InsertBefore(TControl& first, TControl& second, TAlign align) {
    switch (align) {
        case alTop: return OuterBounds(first).Top < OuterBounds(second).Top;
        case alBottom: return OuterBounds(first).Bottom >= OuterBounds(second).Bottom;
        case alLeft: return OuterBounds(first).Left < OuterBounds(second).Left;
        case alRight: return OuterBounds(first).Right >= OuterBounds(second).Right;
        case alCustom: return CustomAlignInsertBefore(&first, &second);
        default: return false;
    }
}

void TKvCustomControl::AnchorChild(TControl& control, TSize parentSize, bool updateAnchorOrigin) {
    if (control.GetAnchors() == NaturalAnchors(alNone)) return;
    // A child's own rules survive any number of resizes without rounding errors adding up.
    const auto* item = dynamic_cast<const TKvLayoutItem*>(&control);
    const bool noted = item && !item->AnchorsChanged() && item->AnchorRules().IsUsable();
    const TRect bounds = OuterBounds(control);
    const auto rules =
        noted ? item->AnchorRules() : TAnchorRules{bounds, control.GetAnchors(), referenceSize_};
    SetOuterBounds(control, rules.Apply(bounds, parentSize, updateAnchorOrigin), noted);
}

void TKvCustomControl::AlignChildWithMargins(TControl& control, TAlign align, const TAlignInfo& info,
                                             TRect& rect) {
    const TSize own = OuterBounds(control).Size();
    TSize size = rect.Size();
    if (size.cx < 0 || align == alLeft || align == alRight || align == alCustom) size.cx = own.cx;
    if (size.cy < 0 || align == alTop || align == alBottom || align == alCustom) size.cy = own.cy;

    TRect place = Bounds(align == alRight ? rect.Right - size.cx : rect.Left,
                         align == alBottom ? rect.Bottom - size.cy : rect.Top, size.cx, size.cy);
    if (align == alCustom) {
        place = Bounds(control.GetLeft(), control.GetTop(), size.cx, size.cy);
        CustomAlignPosition(&control, place, rect, info);
    }
    SetOuterBounds(control, place);

    // The control may have taken another size than it was offered.
    const TSize taken = OuterBounds(control).Size();
    TakeStrip(rect, align, taken);
    if (align == alClient) {
        rect.Right += size.cx - taken.cx;
        rect.Bottom += size.cy - taken.cy;
    }
}

void TKvWinControl::Paint() {
    TMessage message{WM_PAINT, reinterpret_cast<WPARAM>(Canvas().Handle())};
    DefaultHandler(message);
}

}  // namespace kv
