#pragma once

#include "platform/forms/Bitmap.h"

// Gradients, effects on bitmaps, and the background of transparent controls.

namespace kv {

class TControl;

enum TGradientDirection {
    gdDiagonalUp,
    gdDiagonalDown,
    gdHorizontalEnd,
    gdHorizontalCenter,
    gdHorizontalBox,
    gdVerticalEnd,
    gdVerticalCenter,
    gdVerticalBox,
    gdSquareBox,
    gdBigSquareBox
};

/// A gradient is painted in bands of one colour. `colorSteps` from 2 to 8 is their least width, and a larger
/// value the number of them over 256 positions; 0 and 1 give a smooth gradient.
void PaintGradient(TCanvas& canvas, const TRect& bounds, TGradientDirection direction, TColor startColor,
                   TColor stopColor, BYTE colorSteps = 1);

/// A strip 8 pixels thick: along the columns unless `xPos` is 0, else along the rows. `colorB` lies at that
/// position, or at the far end for a negative one, and fades to `colorA` towards the ends.
void PaintLinearGradientStrip(HDC dc, int xPos, int yPos, int length, TColor colorA, TColor colorB,
                              BYTE colorSteps);
/// The top left quadrant of a box, from `colorA` in the corner to `colorB` within the offsets of the centre.
void FillGradientRect(HDC dc, int width, int height, int xOffset, int yOffset, TColor colorA, TColor colorB,
                      BYTE colorSteps);
/// From `colorA` at the bottom left to `colorB` at the top right; for a negative `width`, from the top left
/// to the bottom right.
void PaintDiagonalGradient(HDC dc, int width, int height, TColor colorA, TColor colorB, BYTE colorSteps);
/// Repeats the block of `width` by `height` at (`x`, `y`) over the total size.
void ExtendByDoubling(HDC dc, int x, int y, int totalWidth, int totalHeight, int width, int height,
                      DWORD rasterOp = SRCCOPY);
/// Mirrors the top left quadrant of an area into the other three.
void MirrorQuadrants(HDC dc, int x, int y, int width, int height, DWORD rasterOp = SRCCOPY);

/// Covers an area of the size of `rect`, starting at the canvas's origin.
void TileGraphic(TCanvas& canvas, const TGraphic& graphic, const TRect& rect);

// The effects take bitmaps of either pixel format, and change only the three colour bytes.

/// `alpha` is the share of `dest`: 255 leaves it as it is, 0 makes it `source`.
void BlendBitmap(TBitmap& dest, const TBitmap& source, BYTE alpha);
/// Leaves the bitmap with 32 bits a pixel, unless `delta` is 0.
void BrightenBitmap(TBitmap& bitmap, int delta);
void InvertBitmap(TBitmap& bitmap);
void GrayBitmap(TBitmap& bitmap);

/// Has the parent paint what lies under `control` on `dc`, whose origin is the control's.
void DrawParentBackground(TControl& control, HDC dc, bool invalidateParent);

}  // namespace kv
