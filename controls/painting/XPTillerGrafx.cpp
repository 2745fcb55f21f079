/*
 * Changes the colours of bitmaps in place, tiles graphics, and lets a parent paint the background
 * of a child. The effects on a single bitmap hand a small function to ForEachPixel, which walks
 * the rows, while BlendBitmap walks two bitmaps side by side. DrawParentBackground works through
 * messages instead, after shifting the device context to the parent's coordinates.
 */
#include "controls/painting/XPTillerGrafx.h"

#include "controls/painting/XPTillerCommon.h"
#include "platform/forms/Form.h"

namespace kv {
namespace {

/// Hands `change` the blue, green and red byte of each pixel.
template <class Change>
void ForEachPixel(TBitmap& bitmap, Change change) {
    const int width = bitmap.Width(), step = bitmap.BytesPerPixel();
    for (int y = 0; y < bitmap.Height(); ++y) {
        BYTE* pixel = bitmap.ScanLine(y);
        for (int x = 0; x < width; ++x, pixel += step) change(pixel[0], pixel[1], pixel[2]);
    }
}

}  // namespace

void TileGraphic(TCanvas& canvas, const TGraphic& graphic, const TRect& rect) {
    // A width or height of 0 would keep the loops below from ever advancing.
    if (graphic.Empty()) return;
    for (int y = 0; y <= rect.Height(); y += graphic.Height())
        for (int x = 0; x < rect.Width(); x += graphic.Width()) canvas.Draw(x, y, graphic);
}

void BlendBitmap(TBitmap& dest, const TBitmap& source, BYTE alpha) {
    if (alpha == 255) return;
    // Only the area that both bitmaps cover is blended. Each pointer has its own step, so the two
    // pixel formats may differ.
    const TRect common = dest.Rect().Intersection(source.Rect());
    const int destStep = dest.BytesPerPixel(), sourceStep = source.BytesPerPixel();
    for (int y = 0; y < common.Bottom; ++y) {
        BYTE* to = dest.ScanLine(y);
        const BYTE* from = source.ScanLine(y);
        for (int x = 0; x < common.Right; ++x, to += destStep, from += sourceStep)
            for (int channel = 0; channel < 3; ++channel)
                to[channel] = BlendBytes(to[channel], from[channel], alpha);
    }
}

void BrightenBitmap(TBitmap& bitmap, int delta) {
    if (delta == 0) return;
    bitmap.SetPixelFormat(pf32bit);
    // The sum is an int and is clamped before it returns to a byte, so 200 + 100 gives 255 and not
    // 44.
    ForEachPixel(bitmap, [delta](auto&... bytes) { ((bytes = std::clamp(bytes + delta, 0, 255)), ...); });
}

void InvertBitmap(TBitmap& bitmap) {
    ForEachPixel(bitmap, [](auto&... bytes) { ((bytes = 255 - bytes), ...); });
}

void GrayBitmap(TBitmap& bitmap) {
    ForEachPixel(bitmap, [](BYTE& blue, BYTE& green, BYTE& red) {
        // All three bytes are read before the first is written. The weights add up to 100, so
        // white stays 255, and pure red becomes 76.
        blue = green = red = static_cast<BYTE>((30 * red + 59 * green + 11 * blue) / 100);
    });
}

void DrawParentBackground(TControl& control, HDC dc, bool invalidateParent) {
    TWinControl* parent = control.GetParent();
    if (!parent) return;
    IgnoreErrors([&] {
        const SavedDC saved{dc};
        // For a control at (10, 20), the parent's point (10, 20) lands on the old origin. The clip
        // follows the shift because its rectangle is in the parent's coordinates.
        OffsetViewportOrgEx(dc, -control.GetLeft(), -control.GetTop(), nullptr);
        IntersectClipRect(dc, 0, 0, parent->ClientWidth(), parent->ClientHeight());
        // A buffered window erases only when both parameters name the context.
        const auto context = reinterpret_cast<WPARAM>(dc);
        parent->Perform(WM_ERASEBKGND, context, parent->DoubleBuffered ? context : 0);
        parent->Perform(WM_PAINT, context);
    });
    const bool paintsItself = dynamic_cast<TForm*>(parent) || dynamic_cast<TCustomControl*>(parent);
    if (invalidateParent && !paintsItself && !control.IsDesigning()) parent->Invalidate();
}

}  // namespace kv
