#pragma once

#include "platform/forms/Color.h"

// The colours of the host's own windows, chosen to match the views that it shows.

namespace kv::host {

inline constexpr TColor kBrandColor = Rgb(0x23, 0xA8, 0xF5);
inline constexpr TColor kBrandHotColor = Rgb(0x1A, 0x9A, 0xE4);
inline constexpr TColor kBrandDarkColor = Rgb(0x12, 0x86, 0xCB);
inline constexpr TColor kWarningColor = Rgb(0xF5, 0xA6, 0x23);
inline constexpr TColor kErrorColor = Rgb(0xE8, 0x4C, 0x3D);
inline constexpr TColor kInkColor = Rgb(0x39, 0x39, 0x39);
inline constexpr TColor kPaperColor = Rgb(0xF6, 0xF7, 0xFB);
inline constexpr TColor kPaperHotColor = Rgb(0xE9, 0xEC, 0xF2);
inline constexpr TColor kFrameColor = Rgb(0xA8, 0xBC, 0xC7);

}  // namespace kv::host
