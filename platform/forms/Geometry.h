#pragma once

#include <algorithm>

#include "platform/rtl/Windows.h"

namespace kv {

struct TPoint {
    int X = 0;
    int Y = 0;

    constexpr TPoint operator+(TPoint other) const { return {X + other.X, Y + other.Y}; }
    constexpr TPoint operator-(TPoint other) const { return {X - other.X, Y - other.Y}; }
    constexpr bool operator==(const TPoint&) const = default;

    /// The same point as an argument for Windows.
    POINT* Native() { return reinterpret_cast<POINT*>(this); }
    const POINT* Native() const { return reinterpret_cast<const POINT*>(this); }
};

struct TSize {
    int cx = 0;
    int cy = 0;

    constexpr bool operator==(const TSize&) const = default;
};

/// `Right` and `Bottom` lie just outside.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr TSize Size() const { return {Width(), Height()}; }
    constexpr TPoint TopLeft() const { return {Left, Top}; }
    constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    constexpr bool Contains(TPoint point) const {
        return point.X >= Left && point.X < Right && point.Y >= Top && point.Y < Bottom;
    }

    [[nodiscard]] constexpr TRect Offset(int dx, int dy) const {
        return {Left + dx, Top + dy, Right + dx, Bottom + dy};
    }
    [[nodiscard]] constexpr TRect Inflated(int dx, int dy) const {
        return {Left - dx, Top - dy, Right + dx, Bottom + dy};
    }
    /// All zeros when the two have nothing in common.
    [[nodiscard]] constexpr TRect Intersection(const TRect& other) const {
        const TRect common{std::max(Left, other.Left), std::max(Top, other.Top), std::min(Right, other.Right),
                           std::min(Bottom, other.Bottom)};
        return common.IsEmpty() ? TRect{} : common;
    }
    constexpr bool operator==(const TRect&) const = default;

    /// The same rectangle as an argument for Windows.
    RECT* Native() { return reinterpret_cast<RECT*>(this); }
    const RECT* Native() const { return reinterpret_cast<const RECT*>(this); }
};

static_assert(sizeof(TPoint) == sizeof(POINT) && sizeof(TRect) == sizeof(RECT));

constexpr TRect Bounds(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
}

constexpr TRect ToRect(const RECT& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

}  // namespace kv
