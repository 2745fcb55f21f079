/*
 * Paints gradients between two colours in an off-screen bitmap and copies the result to the
 * canvas. PaintGradientFromOrigin picks the way for each direction: a thin strip extended over the
 * area, a quadrant mirrored into the others, or two triangles swept with slanted polygons. In all
 * of them a ColorRamp supplies the colours. The painter hands it a function that advances the
 * painter's own position, and then fills one shape for the band that the ramp has just taken.
 */
#include <array>
#include <cmath>

#include "controls/painting/XPTillerGrafx.h"

namespace kv {
namespace {

constexpr int kStripThickness = 8;
constexpr int kMaxBandWidth = 8;

/// A number with 16 binary places.
using Fixed = std::int64_t;
constexpr Fixed kOne = 65536;

/// The whole part of a coordinate; 0 for a negative one.
int Pixel(Fixed coordinate) {
    return static_cast<int>(std::max<Fixed>(coordinate, 0) / kOne);
}

/// The fewest positions that a band takes.
int BandWidth(BYTE colorSteps, int range = 255) {
    // A value of 16 gives 255 / 16 + 1, a band of 16 positions, while one up to 8 is already the
    // width. With 0 or 1 a band ends at the first change of colour.
    return colorSteps > kMaxBandWidth ? range / colorSteps + 1 : colorSteps;
}

/// Walks from one colour to another in equal steps, a band at a time.
class ColorRamp {
public:
    // At least one step keeps the division valid. The target lies `steps` positions after the
    // start, so a run of just that many positions ends one step before it: 4 steps from 0 to 200
    // give 0, 50, 100 and 150.
    ColorRamp(TColor start, TColor target, int steps, int bandWidth)
        : start_{Channels(start)}, steps_{std::max(steps, 1)}, bandWidth_{bandWidth} {
        const auto end = Channels(target);
        for (std::size_t i = 0; i < end.size(); ++i) step_[i] = (end[i] - start_[i]) / steps_;
    }

    /// Takes the positions of one band and answers its colour. `advance` moves the caller on by one
    /// position, and tells whether the area goes on.
    template <class Advance>
    TColor NextBand(Advance advance) {
        const TColor color = Color();
        for (int taken = 1;; ++taken) {
            // Holding the position at the target lets a caller take more positions than there are
            // steps.
            position_ = std::min(position_ + 1, steps_);
            // A band ends once it is wide enough and the colour has changed, so neighbouring bands
            // differ in colour. `advance` stands first in the test because it has to run for every
            // position taken, the last included.
            if (!advance() || (taken >= bandWidth_ && Color() != color)) return color;
        }
    }

private:
    static std::array<Fixed, 3> Channels(TColor color) {
        const TColor rgb = ColorToRGB(color);
        return {RedOf(rgb) * kOne, GreenOf(rgb) * kOne, BlueOf(rgb) * kOne};
    }

    int Channel(int index) const { return Pixel(start_[index] + step_[index] * position_); }
    TColor Color() const { return Rgb(Channel(0), Channel(1), Channel(2)); }

    std::array<Fixed, 3> start_;
    std::array<Fixed, 3> step_{};
    int steps_;
    int bandWidth_;
    int position_ = 0;
};

/// Paints the positions from `first` down to `last`.
void PaintRun(HDC dc, bool alongColumns, int first, int last, TColor start, TColor target, BYTE colorSteps) {
    ColorRamp ramp{start, target, first - last + 1, BandWidth(colorSteps)};
    for (int position = first; position >= last;) {
        // The ramp moves `position` past the band. From 9, a band of 4 leaves it at 5, and the
        // fill covers 6 to 9.
        const int end = position + 1;
        const TColor color = ramp.NextBand([&] { return --position >= last; });
        const int begin = position + 1;
        FillSolidRect(
            dc, alongColumns ? TRect{begin, 0, end, kStripThickness} : TRect{0, begin, kStripThickness, end},
            color);
    }
}

/// Paints one of the two triangles of a diagonal gradient. A band's edge joins a point that runs from
/// `nearX` to `farX` with one that runs from the bottom to the top; `band` gets the old and the new pair.
template <class Band>
void SweepTriangle(ColorRamp& ramp, int nearX, int farX, int height, int steps, Band band) {
    const Fixed dx = (farX - nearX) * kOne / steps;
    // At least 1, so that `y` is sure to fall below 0 and end the loop.
    const Fixed dy = std::max<Fixed>(height * kOne / steps, 1);
    Fixed x = nearX * kOne, y = height * kOne;
    TPoint previous{nearX, height};
    while (y >= 0) {
        const TColor color = ramp.NextBand([&] {
            x += dx;
            y -= dy;
            return y >= 0;
        });
        // The last band goes exactly to the corner, whatever the divisions have rounded off.
        const TPoint next = y >= 0 ? TPoint{Pixel(x), Pixel(y)} : TPoint{farX, 0};
        // A band that has not moved by a whole pixel is skipped, and `previous` waits for the next
        // one.
        if (next != previous) band(std::exchange(previous, next), next, color);
    }
}

void PaintGradientFromOrigin(HDC dc, TSize size, TGradientDirection direction, TColor start, TColor stop,
                             BYTE colorSteps) {
    const int width = size.cx, height = size.cy;
    constexpr int kFarEnd = -1;
    const auto rows = [&](int peak) {
        PaintLinearGradientStrip(dc, 0, peak, height, start, stop, colorSteps);
        ExtendByDoubling(dc, 0, 0, width, height, kStripThickness, height);
    };
    const auto columns = [&](int peak) {
        PaintLinearGradientStrip(dc, peak, 0, width, start, stop, colorSteps);
        ExtendByDoubling(dc, 0, 0, width, height, width, kStripThickness);
    };
    const auto box = [&](int xOffset, int yOffset) {
        FillGradientRect(dc, width, height, xOffset, yOffset, start, stop, colorSteps);
        MirrorQuadrants(dc, 0, 0, width, height);
    };
    switch (direction) {
        case gdDiagonalUp: return PaintDiagonalGradient(dc, width, height, start, stop, colorSteps);
        case gdDiagonalDown: return PaintDiagonalGradient(dc, -width, height, start, stop, colorSteps);
        case gdHorizontalEnd: return rows(kFarEnd);
        case gdHorizontalCenter: return rows(height / 2);
        case gdHorizontalBox: return box(width / 4, 0);
        case gdVerticalEnd: return columns(kFarEnd);
        // Half of a width of 1 is 0, which PaintLinearGradientStrip would take for a strip along
        // the rows.
        case gdVerticalCenter: return columns(width > 1 ? width / 2 : kFarEnd);
        case gdVerticalBox: return box(0, height / 4);
        case gdSquareBox: return box(0, 0);
        case gdBigSquareBox: return box(width / 4, height / 4);
    }
}

}  // namespace

void PaintGradient(TCanvas& canvas, const TRect& bounds, TGradientDirection direction, TColor startColor,
                   TColor stopColor, BYTE colorSteps) {
    TBitmap bitmap{std::abs(bounds.Width()), std::abs(bounds.Height())};
    if (bitmap.Empty()) return;
    // This is all there is to a gradient of one colour, and covers what an area too thin to mirror leaves
    // out.
    bitmap.Canvas().FillRect(bitmap.Rect(), ColorToRGB(stopColor));
    // Compared as RGB values, so a system colour equals a plain one that looks the same.
    if (ColorToRGB(startColor) != ColorToRGB(stopColor))
        PaintGradientFromOrigin(bitmap.Canvas().Handle(), bitmap.Rect().Size(), direction, startColor,
                                stopColor, colorSteps);
    canvas.Draw(bounds.Left, bounds.Top, bitmap);
}

void PaintLinearGradientStrip(HDC dc, int xPos, int yPos, int length, TColor colorA, TColor colorB,
                              BYTE colorSteps) {
    const bool alongColumns = xPos != 0;
    const int peak = alongColumns ? xPos : yPos;
    // With a length of 100 and a peak of 50, this run covers 50 down to 0 and the next 99 down to
    // 51. The second heads for `colorB` but stops beside the peak, which is already painted.
    PaintRun(dc, alongColumns, peak < 0 ? length - 1 : peak, 0, colorB, colorA, colorSteps);
    if (peak > 0) PaintRun(dc, alongColumns, length - 1, peak + 1, colorA, colorB, colorSteps);
}

void FillGradientRect(HDC dc, int width, int height, int xOffset, int yOffset, TColor colorA, TColor colorB,
                      BYTE colorSteps) {
    if (colorA == colorB) return FillSolidRect(dc, {0, 0, width + 1, height + 1}, colorA);
    const TPoint centre{(width + 1) / 2, (height + 1) / 2};
    const TPoint first{std::max(centre.X - 1 - xOffset, 0), std::max(centre.Y - 1 - yOffset, 0)};
    // The longer way to the corner sets the number of steps and the shorter axis takes smaller
    // ones, so both arrive at about the same time. An axis that starts at 0 stays there, as Pixel
    // turns its negative values into 0.
    const int steps = std::max(first.X, first.Y) + 1;
    Fixed x = first.X * kOne, y = first.Y * kOne;
    const Fixed dx = std::max<Fixed>(x / steps, 1), dy = std::max<Fixed>(y / steps, 1);

    ColorRamp ramp{colorB, colorA, steps, BandWidth(colorSteps, 256)};
    for (TPoint previous = centre, next; previous != TPoint{}; previous = next) {
        const TColor color = ramp.NextBand([&] {
            next = {Pixel(x -= dx), Pixel(y -= dy)};
            return next != TPoint{};
        });
        // The two fills form an L around the part already painted: this one lies above it, the
        // other to its left.
        FillSolidRect(dc, {next.X, next.Y, centre.X, previous.Y}, color);
        FillSolidRect(dc, {next.X, previous.Y, previous.X, centre.Y}, color);
    }
}

void PaintDiagonalGradient(HDC dc, int width, int height, TColor colorA, TColor colorB, BYTE colorSteps) {
    // With both sides at least 1 pixel long, `length` is at least 2, so half of it is a valid
    // divisor for SweepTriangle.
    if (width == 0 || height <= 0) return;
    const int nearX = std::max(-width, 0), farX = std::max(width, 0);
    const int length = static_cast<int>(std::sqrt(1.0 * width * width + 1.0 * height * height)) + 1;
    // The sweep starts at a bottom corner and ends at the opposite top one. For a negative width
    // it starts at the bottom right, so the colours change places to keep `colorA` at the top
    // left.
    ColorRamp ramp{width > 0 ? colorA : colorB, width > 0 ? colorB : colorA, length, BandWidth(colorSteps)};

    TCanvas canvas{dc};
    canvas.Pen().SetStyle(psClear);
    SweepTriangle(ramp, nearX, farX, height, length / 2, [&](TPoint from, TPoint to, TColor color) {
        canvas.Brush().SetColor(color);
        canvas.Polygon({{nearX, to.Y}, {nearX, from.Y}, {from.X, height}, {to.X, height}});
    });
    // The ramp goes on from where the first triangle left it, so the two calls must stay in this
    // order.
    SweepTriangle(ramp, nearX, farX, height, length / 2, [&](TPoint from, TPoint to, TColor color) {
        canvas.Brush().SetColor(color);
        canvas.Polygon({{to.X, 0}, {from.X, 0}, {farX, from.Y}, {farX, to.Y}});
    });
}

void ExtendByDoubling(HDC dc, int x, int y, int totalWidth, int totalHeight, int width, int height,
                      DWORD rasterOp) {
    // An empty block would never grow, and the loop would not end.
    if (width <= 0 || height <= 0) return;
    // Each pass copies everything painted so far: for a total of 100, a width of 8 grows to 16,
    // 32, 64 and 100 in four copies. The rows come first, and the columns then copy the new
    // height. A block already larger than the total gives a negative rest, which is skipped.
    while (height < totalHeight || width < totalWidth) {
        if (const int rows = std::min(height, totalHeight - height); rows > 0) {
            BitBlt(dc, x, y + height, width, rows, dc, x, y, rasterOp);
            height += rows;
        }
        if (const int columns = std::min(width, totalWidth - width); columns > 0) {
            BitBlt(dc, x + width, y, columns, height, dc, x, y, rasterOp);
            width += columns;
        }
    }
}

void MirrorQuadrants(HDC dc, int x, int y, int width, int height, DWORD rasterOp) {
    const int halfWidth = width / 2, halfHeight = height / 2, odd = halfWidth % 2;
    // The negative extents run backwards from the last row or column and so turn the copy over.
    // This copy has to come first, because the next one takes the left half over its full height.
    CopyPixels(dc, Bounds(x, y + height - 1, halfWidth + 1, -halfHeight), dc,
               Bounds(x, y, halfWidth, halfHeight), rasterOp);
    CopyPixels(dc, Bounds(x + width - 1, y, -(halfWidth + odd), height), dc,
               Bounds(x, y, halfWidth - odd, height), rasterOp);
}

}  // namespace kv
