#pragma once

#include "platform/forms/Bitmap.h"

// The pixels of a drop shadow. Unless said otherwise, bitmaps have 32 bits and premultiplied alpha.

namespace kv {

/// How far a shadow's bitmap reaches beyond its form on every side.
inline constexpr int kShadowMargin = 16;

constexpr TSize ShadowSizeFor(TSize form) {
    return {form.cx + 2 * kShadowMargin, form.cy + 2 * kShadowMargin};
}

/// Blurs the colours in place, each pass reaching a pixel further. Alpha stays.
void BlurColors(TBitmap& bitmap, int passes);
/// Makes every pixel black and transparent.
void ClearPixels(TBitmap& bitmap);

/// A white square on black, from which every rectangular shadow is made.
TBitmap ShadowTemplateShape();
/// Turns the rim of the blurred shape into shadow: its brightness becomes the opacity of `color`.
void TintTemplateRim(TBitmap& shape, TColor color);
/// Fills `shadow` from the template's corners and the middles of its sides.
void AssembleShadow(TBitmap& shadow, TBitmap& shadowTemplate);
/// Makes a blurred shape transparent inside `region`, and shadow outside it.
void TintAroundRegion(TBitmap& shape, HRGN region, TColor color);

/// The shadow for a screen that cannot blend: its faint pixels are gone, and the others are opaque and look
/// as they would over white. Its middle is empty.
TBitmap FlattenedShadow(const TBitmap& shadow);

/// Makes the pixels of `color` black and all others white.
void MaskOutColor(TBitmap& bitmap, TColor color);
/// Puts a 24-bit picture of the form into the shadow's middle. It is opaque except inside `hole`, if given.
void InsetSnapshot(TBitmap& shadow, const TBitmap& snapshot, HRGN hole);

}  // namespace kv
