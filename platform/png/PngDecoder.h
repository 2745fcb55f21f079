#pragma once

#include <string_view>
#include <vector>

#include "platform/rtl/Exception.h"
#include "platform/rtl/Windows.h"

namespace kv {

/// The data is no PNG image, is damaged or is too large.
struct EPNGError : Exception {
    using Exception::Exception;
};

/// How a file stores its pixels, with the format's own numbers.
enum TPNGColorType {
    COLOR_GRAYSCALE = 0,
    COLOR_RGB = 2,
    COLOR_PALETTE = 3,
    COLOR_GRAYSCALEALPHA = 4,
    COLOR_RGBALPHA = 6
};

/// Laid out like a pixel of a 32-bit bitmap. The colours are not multiplied by the alpha.
struct TPNGPixel {
    BYTE Blue = 0;
    BYTE Green = 0;
    BYTE Red = 0;
    BYTE Alpha = 0;

    bool operator==(const TPNGPixel&) const = default;
};

struct TPNGImage {
    int Width = 0;
    int Height = 0;
    TPNGColorType ColorType = COLOR_RGBALPHA;
    /// Whether there is an alpha channel or a table of transparent colours.
    bool HasTransparency = false;
    /// Row by row, from the top.
    std::vector<TPNGPixel> Pixels;
};

/// No image has more pixels than this.
inline constexpr int kMaxPngPixels = 4096 * 4096;

/// Reads every colour type and bit depth, interlaced or not. Throws `EPNGError`.
TPNGImage DecodePng(std::string_view bytes);

}  // namespace kv
