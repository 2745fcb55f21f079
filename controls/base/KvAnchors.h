#pragma once

#include "platform/forms/Geometry.h"
#include "platform/forms/Types.h"

namespace kv {

/// What anchors hold constant, noted while the parent had a certain size.
struct TAnchorRules {
    TAnchorRules() = default;
    TAnchorRules(const TRect& bounds, TAnchors anchors, TSize parentSize);

    /// False when there is no parent size to compare another with.
    bool IsUsable() const { return ParentSize.cx != 0 && ParentSize.cy != 0; }
    /// Where a control at `bounds` belongs on a parent of `parentSize`. With `keepOrigin`, its centre keeps
    /// its proportion of the parent along each anchored axis.
    TRect Apply(const TRect& bounds, TSize parentSize, bool keepOrigin) const;

    TAnchors Anchors = NaturalAnchors(alNone);
    /// Along each axis: the length when both edges are anchored, the start when only the far one is, and
    /// otherwise the centre.
    TPoint Rule;
    TPoint Origin;
    TSize ParentSize;
};

}  // namespace kv
