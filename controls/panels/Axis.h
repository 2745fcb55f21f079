#pragma once

#include "platform/forms/Geometry.h"

namespace kv {

/// What a rectangle covers along one axis. `End` lies just outside.
struct TExtent {
    int Start = 0;
    int End = 0;

    constexpr int Length() const { return End - Start; }
    constexpr bool Contains(int value) const { return value >= Start && value < End; }
    constexpr bool operator==(const TExtent&) const = default;
};

/// Picks the horizontal or the vertical half of a geometry, so that a rule is written once for both.
struct TAxis {
    bool Vertical = false;

    constexpr TAxis Across() const { return {!Vertical}; }

    constexpr int Of(TPoint point) const { return Vertical ? point.Y : point.X; }
    constexpr int Of(TSize size) const { return Vertical ? size.cy : size.cx; }
    constexpr TExtent Of(const TRect& rect) const {
        return Vertical ? TExtent{rect.Top, rect.Bottom} : TExtent{rect.Left, rect.Right};
    }

    constexpr TPoint Point(int along, int across) const {
        return Vertical ? TPoint{across, along} : TPoint{along, across};
    }

    // A copy with another value along this axis.
    constexpr TPoint With(TPoint point, int value) const { return Point(value, Across().Of(point)); }
    constexpr TSize With(TSize size, int value) const {
        return Vertical ? TSize{size.cx, value} : TSize{value, size.cy};
    }
    constexpr TRect With(const TRect& rect, TExtent extent) const {
        return Vertical ? TRect{rect.Left, extent.Start, rect.Right, extent.End}
                        : TRect{extent.Start, rect.Top, extent.End, rect.Bottom};
    }

    constexpr bool operator==(const TAxis&) const = default;
};

inline constexpr TAxis kHorizontal{false};
inline constexpr TAxis kVertical{true};
inline constexpr TAxis kBothAxes[] = {kHorizontal, kVertical};

}  // namespace kv
