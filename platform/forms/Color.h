#pragma once

#include <cstdint>
#include <optional>

#include "platform/rtl/Text.h"
#include "platform/rtl/Windows.h"

namespace kv {

/// Red in the low byte, then green, then blue; or the index of a system colour under a top byte of 255.
using TColor = std::uint32_t;

inline constexpr TColor kSystemColor = 0xFF000000;

/// A pen or brush of this colour draws nothing.
inline constexpr TColor clNone = 0x1FFFFFFF;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;

inline constexpr TColor clScrollBar = kSystemColor | COLOR_SCROLLBAR;
inline constexpr TColor clBackground = kSystemColor | COLOR_BACKGROUND;
inline constexpr TColor clActiveCaption = kSystemColor | COLOR_ACTIVECAPTION;
inline constexpr TColor clInactiveCaption = kSystemColor | COLOR_INACTIVECAPTION;
inline constexpr TColor clMenu = kSystemColor | COLOR_MENU;
inline constexpr TColor clWindow = kSystemColor | COLOR_WINDOW;
inline constexpr TColor clWindowFrame = kSystemColor | COLOR_WINDOWFRAME;
inline constexpr TColor clMenuText = kSystemColor | COLOR_MENUTEXT;
inline constexpr TColor clWindowText = kSystemColor | COLOR_WINDOWTEXT;
inline constexpr TColor clCaptionText = kSystemColor | COLOR_CAPTIONTEXT;
inline constexpr TColor clActiveBorder = kSystemColor | COLOR_ACTIVEBORDER;
inline constexpr TColor clInactiveBorder = kSystemColor | COLOR_INACTIVEBORDER;
inline constexpr TColor clAppWorkSpace = kSystemColor | COLOR_APPWORKSPACE;
inline constexpr TColor clHighlight = kSystemColor | COLOR_HIGHLIGHT;
inline constexpr TColor clHighlightText = kSystemColor | COLOR_HIGHLIGHTTEXT;
inline constexpr TColor clBtnFace = kSystemColor | COLOR_BTNFACE;
inline constexpr TColor clBtnShadow = kSystemColor | COLOR_BTNSHADOW;
inline constexpr TColor clGrayText = kSystemColor | COLOR_GRAYTEXT;
inline constexpr TColor clBtnText = kSystemColor | COLOR_BTNTEXT;
inline constexpr TColor clInactiveCaptionText = kSystemColor | COLOR_INACTIVECAPTIONTEXT;
inline constexpr TColor clBtnHighlight = kSystemColor | COLOR_BTNHIGHLIGHT;
inline constexpr TColor cl3DDkShadow = kSystemColor | COLOR_3DDKSHADOW;
inline constexpr TColor cl3DLight = kSystemColor | COLOR_3DLIGHT;
inline constexpr TColor clInfoText = kSystemColor | COLOR_INFOTEXT;
inline constexpr TColor clInfoBk = kSystemColor | COLOR_INFOBK;
inline constexpr TColor clHotLight = kSystemColor | COLOR_HOTLIGHT;

constexpr TColor Rgb(int red, int green, int blue) {
    return static_cast<TColor>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}

/// Resolves a system colour.
TColor ColorToRGB(TColor color);

/// The channels of a colour that is resolved already.
constexpr int RedOf(TColor rgb) {
    return rgb & 0xFF;
}

constexpr int GreenOf(TColor rgb) {
    return rgb >> 8 & 0xFF;
}

constexpr int BlueOf(TColor rgb) {
    return rgb >> 16 & 0xFF;
}

/// The colour of a name such as "clRed", in any case.
std::optional<TColor> ColorFromName(StringView name);

}  // namespace kv
