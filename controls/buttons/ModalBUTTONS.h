#pragma once

#include <optional>

#include "platform/forms/Canvas.h"
#include "platform/forms/Graphic.h"
#include "platform/forms/Types.h"

// The speed button's colour presets and the painting of its face.

namespace kv {

/// Where the glyph stands relative to the caption.
enum TModalSpeedButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

enum TModalSpeedButtonStyle {
    bsNormal,   ///< a flat fill in a 3-D frame
    bsEncarta,  ///< the same, but a press makes the caption bold instead of shifting it
    bsModern,   ///< a gradient in a rounded frame
};

enum TModalColorStyle {
    lcsCustom,
    lcsGold,
    lcsChrome,
    lcsBlue,
    lcsRed,
    lcsUltraFlat1,
    lcsUltraFlat2,
    lcsAqua
};

struct TColorStyleColors {
    TColor Color, LightColor, ShadowColor, ColorWhenDown, HotTrackColor;
    bool Flat, Modern;
};

/// Nothing for `lcsCustom`.
std::optional<TColorStyleColors> GetColorStyleColors(TModalColorStyle style);

/// The settings that a button keeps for its face.
struct TButtonLook {
    String Caption;
    TAlignment Alignment = taCenter;
    TModalSpeedButtonLayout Layout = blGlyphLeft;
    TModalSpeedButtonStyle Style = bsModern;
    TColor ColorWhenDown = Rgb(162, 192, 250);
    TColor HotTrackColor = Rgb(162, 192, 250);
    TColor LightColor = clWhite;
    TColor ShadowColor = Rgb(99, 130, 188);
    TColor BorderFocusColor = Rgb(119, 196, 238);
    TColor DisableFontColor = Rgb(135, 135, 135);
    bool Flat = false;
    bool HasBorder = true;
    bool BoldFocusBorder = false;
    bool Transparent = false;
    int NumGlyphs = 0;
};

/// All that decides a face.
struct TButtonFace : TButtonLook {
    TColor Color = clBtnFace;
    TFont Font;
    /// A strip of `NumGlyphs` cells: up, disabled, down, hot. Either graphic may be null.
    const TGraphic* Glyph = nullptr;
    const TGraphic* Arrow = nullptr;
    bool HasPopupMenu = false;
    bool Enabled = true;
    bool Focused = false;
    bool Hot = false;
    bool Down = false;
};

void DrawButtonFace(TCanvas& canvas, int width, int height, const TButtonFace& face);

}  // namespace kv
