#include "framework/view/ShadowBitmap.h"

#include <array>

namespace kv {
namespace {

constexpr int kTemplateSize = 135;
/// A row and a column of the template that no corner reaches.
constexpr int kTemplateMiddle = 65;
constexpr int kCornerSize = 2 * kShadowMargin;
constexpr BYTE kOpaque = 255;
constexpr BYTE kFaint = 24;

/// A channel times an alpha, without a division for each pixel.
const auto kPremultiplied = [] {
    std::array<std::array<BYTE, 256>, 256> table;
    for (int channel = 0; channel < 256; ++channel)
        for (int alpha = 0; alpha < 256; ++alpha) table[channel][alpha] = channel * alpha / kOpaque;
    return table;
}();

void Tint(RGBQUAD& pixel, TColor rgb) {
    const BYTE alpha = pixel.rgbBlue;
    pixel = {kPremultiplied[BlueOf(rgb)][alpha], kPremultiplied[GreenOf(rgb)][alpha],
             kPremultiplied[RedOf(rgb)][alpha], alpha};
}

template <class Visit>
void ForEachPixel(TBitmap& bitmap, const TRect& area, Visit visit) {
    for (int y = area.Top; y < area.Bottom; ++y) {
        const std::span<RGBQUAD> row = bitmap.Quads(y);
        for (int x = area.Left; x < area.Right; ++x) visit(row[x], x, y);
    }
}

/// Fills `area` from the pixels of `source` in `from`, which has its size or else one column or row to
/// repeat.
void CopyBlock(TBitmap& target, const TRect& area, TBitmap& source, const TRect& from) {
    if (area.IsEmpty()) return;
    for (int y = 0; y < area.Height(); ++y) {
        const auto row = target.Quads(area.Top + y).subspan(area.Left, area.Width());
        const auto pattern = source.Quads(from.Top + y % from.Height()).subspan(from.Left, from.Width());
        if (pattern.size() == 1)
            std::ranges::fill(row, pattern[0]);
        else
            std::ranges::copy(pattern, row.begin());
    }
}

}  // namespace

void BlurColors(TBitmap& bitmap, int passes) {
    const int lastX = bitmap.Width() - 1, lastY = bitmap.Height() - 1;
    for (int reach = 1; reach <= passes; ++reach) {
        for (int y = 0; y <= lastY; ++y) {
            const auto above = bitmap.Quads(std::max(y - reach, 0));
            const auto below = bitmap.Quads(std::min(y + reach, lastY));
            const auto row = bitmap.Quads(y);
            for (int x = 0; x <= lastX; ++x) {
                const int left = std::max(x - reach, 0), right = std::min(x + reach, lastX);
                for (const auto channel : {&RGBQUAD::rgbBlue, &RGBQUAD::rgbGreen, &RGBQUAD::rgbRed})
                    row[x].*channel = (above[left].*channel + above[right].*channel + below[left].*channel +
                                       below[right].*channel) /
                                      4;
            }
        }
    }
}

void ClearPixels(TBitmap& bitmap) {
    for (int y = 0; y < bitmap.Height(); ++y) std::ranges::fill(bitmap.Quads(y), RGBQUAD{});
}

TBitmap ShadowTemplateShape() {
    TBitmap shape{kTemplateSize, kTemplateSize, pf32bit};
    ClearPixels(shape);
    ForEachPixel(shape, shape.Rect().Inflated(-kShadowMargin, -kShadowMargin), [](RGBQUAD& pixel, int, int) {
        pixel = {0xFF, 0xFF, 0xFF, 0};
    });
    return shape;
}

void TintTemplateRim(TBitmap& shape, TColor color) {
    const TColor rgb = ColorToRGB(color);
    TRect middle = shape.Rect().Inflated(-kShadowMargin, -kShadowMargin);
    ++middle.Top;
    ForEachPixel(shape, shape.Rect(), [&](RGBQUAD& pixel, int x, int y) {
        if (!middle.Contains({x, y})) Tint(pixel, rgb);
    });
}

void AssembleShadow(TBitmap& shadow, TBitmap& shadowTemplate) {
    const auto copy = [&](const TRect& area, const TRect& from) {
        CopyBlock(shadow, area, shadowTemplate, from);
    };
    const auto corner = [](int x, int y) { return Bounds(x, y, kCornerSize, kCornerSize); };
    const int width = shadow.Width(), height = shadow.Height();
    const int right = width - kCornerSize, bottom = height - kCornerSize, last = kTemplateSize - kCornerSize;
    ClearPixels(shadow);
    copy(corner(0, 0), corner(0, 0));
    copy(corner(right, 0), corner(last, 0));
    copy(corner(0, bottom), corner(0, last));
    copy(corner(right, bottom), corner(last, last));

    // The bands overlap the corners a little, and all but the left one reach a pixel under the form.
    constexpr int kBand = kShadowMargin + 1;
    constexpr int kStart = kCornerSize - 1;
    copy({kStart, 0, right, kBand}, Bounds(kTemplateMiddle, 0, 1, kBand));
    copy({kStart, height - kBand, right, height}, Bounds(kTemplateMiddle, kTemplateSize - kBand, 1, kBand));
    copy({0, kStart - 1, kShadowMargin, bottom}, Bounds(0, kTemplateMiddle, kShadowMargin, 1));
    copy({width - kBand, kStart, width, bottom}, Bounds(kTemplateSize - kBand, kTemplateMiddle, kBand, 1));
}

void TintAroundRegion(TBitmap& shape, HRGN region, TColor color) {
    const TColor rgb = ColorToRGB(color);
    ForEachPixel(shape, shape.Rect(), [&](RGBQUAD& pixel, int x, int y) {
        if (PtInRegion(region, x, y))
            pixel.rgbReserved = 0;
        else
            Tint(pixel, rgb);
    });
}

TBitmap FlattenedShadow(const TBitmap& shadow) {
    TBitmap flat{shadow};
    const TRect middle = flat.Rect().Inflated(-kShadowMargin, -kShadowMargin);
    ForEachPixel(flat, flat.Rect(), [&](RGBQUAD& pixel, int x, int y) {
        const BYTE white = kOpaque - pixel.rgbReserved;
        if (pixel.rgbReserved < kFaint || middle.Contains({x, y}))
            pixel = {};
        else
            pixel = {BYTE(pixel.rgbBlue + white), BYTE(pixel.rgbGreen + white), BYTE(pixel.rgbRed + white),
                     kOpaque};
    });
    return flat;
}

void MaskOutColor(TBitmap& bitmap, TColor color) {
    const TColor rgb = ColorToRGB(color);
    ForEachPixel(bitmap, bitmap.Rect(), [rgb](RGBQUAD& pixel, int, int) {
        const BYTE level = Rgb(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue) == rgb ? 0 : 0xFF;
        pixel = {level, level, level, 0};
    });
}

void InsetSnapshot(TBitmap& shadow, const TBitmap& snapshot, HRGN hole) {
    for (int y = 0; y < snapshot.Height(); ++y) {
        const auto* source = reinterpret_cast<const RGBTRIPLE*>(snapshot.ScanLine(y));
        const auto row = shadow.Quads(y + kShadowMargin).subspan(kShadowMargin);
        for (int x = 0; x < snapshot.Width(); ++x) {
            const bool clear = hole && PtInRegion(hole, x + kShadowMargin, y + kShadowMargin);
            row[x] = {source[x].rgbtBlue, source[x].rgbtGreen, source[x].rgbtRed, clear ? BYTE{0} : kOpaque};
        }
    }
}

}  // namespace kv
