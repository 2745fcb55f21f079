#pragma once

#include "platform/forms/Canvas.h"

// What the flat controls share: colour arithmetic, side lines and the frames of panels.

namespace kv {

class TControl;

enum TSideLine { SL_LEFT, SL_RIGHT, SL_TOP, SL_BUTTOM };
using TSideLines = Set<TSideLine>;
inline constexpr TSideLines kAllSideLines{SL_LEFT, SL_RIGHT, SL_TOP, SL_BUTTOM};

enum TSide { sdLeft, sdTop, sdRight, sdBottom };
using TSides = Set<TSide>;
inline constexpr TSides kAllSides{sdLeft, sdTop, sdRight, sdBottom};

enum TAlignmentVertical { avTop, avCenter, avBottom };

enum TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };

enum TFrameStyleEx {
    fsNone,
    fsFlat,
    fsGroove,
    fsBump,
    fsLowered,
    fsButtonDown,
    fsRaised,
    fsButtonUp,
    fsStatus,
    fsPopup,
    fsFlatBold,
    fsFlatRounded
};

/// Each on a scale of 0 to 240.
struct THLSColor {
    BYTE Hue = 0;
    BYTE Saturation = 0;
    BYTE Lightness = 0;

    bool operator==(const THLSColor&) const = default;
};

THLSColor ColorToHLS(TColor color);
TColor HLSToColor(THLSColor color);
TColor DarkerColor(TColor color, BYTE amount);
TColor LighterColor(TColor color, BYTE amount);
/// Darker for a negative step, lighter for a positive one. A step of 0 leaves even a system colour as it is.
TColor AdjustColor(TColor color, int step);
/// A weight of 255 gives `first`, 0 gives `second`.
TColor BlendColors(TColor first, TColor second, BYTE weight);
/// The same for one channel, rounded to the nearest.
constexpr BYTE BlendBytes(int first, int second, BYTE weight) {
    return static_cast<BYTE>((weight * first + (255 - weight) * second + 127) / 255);
}

/// True when the screen has more than 256 colours.
bool IsFullColorSupported();
/// 1 for the olive theme of Windows XP, 2 for the silver one, otherwise 0.
int GetXPColorScheme();
/// True when the control and all its parents are enabled.
bool IsControlEnabled(const TControl& control);

constexpr int RectWidth(const TRect& rect) {
    return rect.Width();
}

constexpr int RectHeight(const TRect& rect) {
    return rect.Height();
}

void InsetBySideLines(TRect& rect, TSideLines sideLines, int amount);

/// The settings of the frame that an edit, a memo or a combo box draws around itself.
struct TSideLineStyle {
    TSideLines SideLines = kAllSideLines;
    int SideWidth = 1;
    /// One more ring while the control has the focus.
    bool SideFocus = false;
    /// From each ring to the next one outside it, the change of lightness and the move towards
    /// `SideBlendColor`.
    int SideLightStep = 0;
    int SideBlendStep = 0;
    TColor SideBlendColor = clWhite;

    /// None without a width, focused or not.
    int RingCount(bool focused) const { return SideWidth <= 0 ? 0 : SideWidth + (focused && SideFocus); }
};

/// Draws the rings just inside `bounds`, the innermost in `stateColor`, and answers what they leave free.
TRect DrawSideLineFrame(TCanvas& canvas, const TRect& bounds, TColor stateColor, const TSideLineStyle& style,
                        bool focused);
/// The same around a control's client area.
void DrawSideLineFrame(TControl& control, TColor stateColor, const TSideLineStyle& style, bool focused);

/// All that decides the look of a panel's outer border, border band and inner border.
struct TFrameBorders {
    TFrameStyleEx BorderOuter = fsNone;
    TFrameStyleEx BorderInner = fsNone;
    int BorderWidth = 0;
    TSides BorderSides = kAllSides;
    int BevelWidth = 1;
    TColor BorderColor = clBtnFace;
    TColor BorderHighlight = clBtnHighlight;
    TColor BorderShadow = clBtnShadow;
    TColor FlatColor = clBtnShadow;
    int FlatColorAdjustment = 0;
    TColor Color = clBtnFace;
    TColor ParentColor = clBtnFace;
    bool Transparent = false;
};

// Each of these draws on the chosen sides only, and answers the rectangle inside what it drew.

TRect DrawFrameBorders(TCanvas& canvas, const TRect& bounds, const TFrameBorders& borders);
/// One ring. A side in `clNone` is not drawn, but takes its room.
TRect DrawRectSides(TCanvas& canvas, const TRect& rect, TColor topLeft, TColor bottomRight, TSides sides);
TRect DrawBevelRings(TCanvas& canvas, TRect rect, TColor topLeft, TColor bottomRight, TSides sides,
                     int count);
TRect DrawCtl3DFrame(TCanvas& canvas, const TRect& rect, bool lowered, TSides sides);
TRect DrawButtonFrame(TCanvas& canvas, const TRect& rect, bool down, TSides sides);
/// Knows the styles that have fixed colours, and draws nothing for the others.
TRect DrawStyleFrame(TCanvas& canvas, const TRect& rect, TFrameStyleEx style, TSides sides);
TRect DrawRoundedFrame(TCanvas& canvas, const TRect& rect, TColor color, TSides sides);

}  // namespace kv
