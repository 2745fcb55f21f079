#include "controls/base/KvControl.h"

#include "controls/base/KvCustomControl.h"

namespace kv {

void TKvLayoutItem::UpdateAnchorRules() {
    if (margins_.IsAligning() || control_.IsLoading()) return;
    const TAnchors anchors = control_.GetAnchors();
    TSize parentSize = anchorRules_.ParentSize;
    TWinControl* parent = control_.GetParent();
    if (anchors == NaturalAnchors(alNone))
        parentSize = {};
    else if (auto* container = dynamic_cast<TKvCustomControl*>(parent))
        container->UpdateControlOriginalParentSize(control_, parentSize);
    else if (parent)
        parentSize = parent->GetClientRect().Size();
    anchorRules_ = {margins_.ControlBounds(), anchors, parentSize};
}

TRect OuterBounds(const TControl& control) {
    const auto* item = dynamic_cast<const TKvLayoutItem*>(&control);
    return item ? item->Margins().ControlBounds() : control.BoundsRect();
}

void SetOuterBounds(TControl& control, const TRect& bounds, bool aligning) {
    if (auto* item = dynamic_cast<TKvLayoutItem*>(&control))
        item->Margins().SetControlBounds(bounds, aligning);
    else
        control.SetBoundsRect(bounds);
}

}  // namespace kv
