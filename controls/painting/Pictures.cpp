/*
 * Calculates where a picture goes in an area and draws single cells out of a strip, the cell for a
 * state being centred before DrawStripCell clips and draws it.
 */
#include "controls/painting/Pictures.h"

namespace kv {
namespace {

/// The largest size of the picture's shape that fits the area.
TSize ScaledToFit(TSize picture, TSize area) {
    // Both sides of the picture must be above 0, which PictureRect checks. A picture of 200 by 100
    // in an area of 100 by 100 has an aspect of 2 and becomes 100 by 50.
    const double aspect = static_cast<double>(picture.cx) / picture.cy;
    const TSize fullWidth{area.cx, static_cast<int>(area.cx / aspect)};
    const TSize fullHeight{static_cast<int>(aspect * area.cy), area.cy};
    if (picture.cx > picture.cy) return fullWidth.cy > area.cy ? fullHeight : fullWidth;
    return fullHeight.cx > area.cx ? fullWidth : fullHeight;
}

TRect Centered(TSize size, const TRect& area) {
    return Bounds(area.Left + (area.Width() - size.cx) / 2, area.Top + (area.Height() - size.cy) / 2, size.cx,
                  size.cy);
}

}  // namespace

void DrawStripCell(TCanvas& canvas, TPoint at, const TGraphic& strip, int cellCount, int cell) {
    if (cellCount <= 0) return;
    const int cellWidth = strip.Width() / cellCount;
    const SavedDC saved{canvas.Handle()};
    IntersectClipRect(canvas.Handle(), at.X, at.Y, at.X + cellWidth, at.Y + strip.Height());
    // Draws the whole strip, shifted left, and the clip hides the other cells. For cell 2 of 16
    // pixels, the strip starts 32 pixels left of the target.
    canvas.Draw(at.X - cell * cellWidth, at.Y, strip);
}

TRect DrawStateStrip(TCanvas& canvas, const TRect& area, const TGraphic& strip, TStripState state) {
    const TRect cell = Centered({strip.Width() / kStripCellCount, strip.Height()}, area);
    DrawStripCell(canvas, cell.TopLeft(), strip, kStripCellCount, state.Cell());
    return cell;
}

TRect PictureRect(TSize picture, TSize area, TPictureFit fit) {
    const bool tooLarge = picture.cx > area.cx || picture.cy > area.cy;
    TSize size = picture;
    if (fit.Stretch || fit.Tile || (fit.Proportional && tooLarge))
        size = fit.Proportional && picture.cx > 0 && picture.cy > 0 ? ScaledToFit(picture, area) : area;
    return fit.Center ? Centered(size, {0, 0, area.cx, area.cy}) : TRect{0, 0, size.cx, size.cy};
}

}  // namespace kv
