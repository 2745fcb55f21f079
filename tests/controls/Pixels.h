#pragma once

#include <functional>

#include "platform/forms/Bitmap.h"
#include "tests/support/Desktop.h"

// Pictures to give a control, and ways to find where it has painted what.

namespace kv {

/// A bitmap of one colour.
inline TBitmap Filled(int width, int height, TColor color) {
    TBitmap bitmap{width, height};
    bitmap.Canvas().FillRect(bitmap.Rect(), color);
    return bitmap;
}

/// Square cells of these colours, side by side. The bottom row has a colour of its own, which is the one
/// that a transparent bitmap leaves out.
inline TBitmap StripOf(const std::vector<TColor>& cells, int side = 16) {
    TBitmap strip = Filled(side * static_cast<int>(cells.size()), side, clFuchsia);
    int left = 0;
    for (const TColor color : cells)
        strip.Canvas().FillRect(Bounds(std::exchange(left, left + side), 0, side, side - 1), color);
    return strip;
}

/// The rectangle around the pixels of `image` whose colour `wanted` accepts; all zeros without any.
inline TRect BoundsWhere(TBitmap& image, const std::function<bool(TColor)>& wanted) {
    TRect extent{};
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (wanted(image.Canvas().GetPixel(x, y)))
                UnionRect(extent.Native(), extent.Native(), Bounds(x, y, 1, 1).Native());
    return extent;
}

/// The rectangle around the pixels of one colour that the screen shows of the control; all zeros without
/// any.
inline TRect ExtentOf(TControl& control, TColor color) {
    TWinControl& parent = *control.GetParent();
    TBitmap image{control.GetWidth(), control.GetHeight()};
    Pump();
    const HDC dc = GetDCEx(parent.Handle(), nullptr, DCX_CACHE);
    CopyPixels(image.Canvas().Handle(), image.Rect(), dc, control.BoundsRect());
    ReleaseDC(parent.Handle(), dc);
    return BoundsWhere(image, [color](TColor seen) { return seen == color; });
}

}  // namespace kv
