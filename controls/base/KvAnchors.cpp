#include "controls/base/KvAnchors.h"

namespace kv {
namespace {

/// A control's extent along one axis.
struct Span {
    int Start;
    int Length;

    int Centre() const { return Start + Length / 2; }
};

/// Which edges are anchored along one axis.
struct Edges {
    bool Near;
    bool Far;

    int RuleFor(Span span) const {
        if (!Far) return span.Centre();
        return Near ? span.Length : span.Start;
    }

    Span Follow(Span span, int rule, int origin, int before, int now, bool keepOrigin) const {
        if (Far)
            (Near ? span.Length : span.Start) = rule + now - before;
        else if (!Near)
            span.Start = MulDiv(rule, now, before) - span.Length / 2;
        if (keepOrigin && (Near || Far)) span.Start = MulDiv(origin, now, before) - span.Length / 2;
        return span;
    }
};

Span Across(const TRect& bounds) {
    return {bounds.Left, bounds.Width()};
}

Span Down(const TRect& bounds) {
    return {bounds.Top, bounds.Height()};
}

Edges Across(TAnchors anchors) {
    return {anchors.Has(akLeft), anchors.Has(akRight)};
}

Edges Down(TAnchors anchors) {
    return {anchors.Has(akTop), anchors.Has(akBottom)};
}

}  // namespace

TAnchorRules::TAnchorRules(const TRect& bounds, TAnchors anchors, TSize parentSize)
    : Anchors{anchors},
      Rule{Across(anchors).RuleFor(Across(bounds)), Down(anchors).RuleFor(Down(bounds))},
      Origin{Across(bounds).Centre(), Down(bounds).Centre()},
      ParentSize{parentSize} {}

TRect TAnchorRules::Apply(const TRect& bounds, TSize parentSize, bool keepOrigin) const {
    if (!IsUsable()) return bounds;
    const Span x =
        Across(Anchors).Follow(Across(bounds), Rule.X, Origin.X, ParentSize.cx, parentSize.cx, keepOrigin);
    const Span y =
        Down(Anchors).Follow(Down(bounds), Rule.Y, Origin.Y, ParentSize.cy, parentSize.cy, keepOrigin);
    return Bounds(x.Start, y.Start, x.Length, y.Length);
}

}  // namespace kv
