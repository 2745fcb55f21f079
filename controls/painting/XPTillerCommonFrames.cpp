/*
 * Paints the borders of controls out of lines one pixel thick and reports the area left inside
 * them. DrawEdges puts down the straight lines and Shrunk works out what remains, and the frames
 * above them chain: the rectangle one ring returns is where the next is drawn. A side missing from
 * the set gets no line and takes nothing from the result. DrawFrameBorders combines an outer
 * frame, a plain band and an inner frame in that order, while DrawSideLineFrame lays fading rings
 * from the inside out. Nothing is remembered between calls.
 */
#include "controls/painting/XPTillerCommon.h"
#include "platform/forms/Control.h"

namespace kv {
namespace {

TSides ToSides(TSideLines lines) {
    TSides sides;
    sides.Put(sdLeft, lines.Has(SL_LEFT));
    sides.Put(sdTop, lines.Has(SL_TOP));
    sides.Put(sdRight, lines.Has(SL_RIGHT));
    sides.Put(sdBottom, lines.Has(SL_BUTTOM));
    return sides;
}

// Moves only the sides in `sides`, each towards the middle. With left and top present and an
// amount of 2, {0, 0, 10, 10} becomes {2, 2, 10, 10}.
TRect Shrunk(const TRect& rect, TSides sides, int amount) {
    const auto by = [&](TSide side) { return sides.Has(side) ? amount : 0; };
    return {rect.Left + by(sdLeft), rect.Top + by(sdTop), rect.Right - by(sdRight),
            rect.Bottom - by(sdBottom)};
}

/// The outermost pixels of `rect`, as far as they lie beside `reach`.
void DrawEdges(TCanvas& canvas, const TRect& rect, const TRect& reach, TColor topLeft, TColor bottomRight,
               TSides sides) {
    // The order decides the shared corners when `reach` is the whole of `rect`: right comes after
    // top and bottom after left, so the top right and bottom left pixels end up in `bottomRight`.
    if (sides.Has(sdLeft)) canvas.FillRect({rect.Left, reach.Top, rect.Left + 1, reach.Bottom}, topLeft);
    if (sides.Has(sdTop)) canvas.FillRect({reach.Left, rect.Top, reach.Right, rect.Top + 1}, topLeft);
    if (sides.Has(sdRight))
        canvas.FillRect({rect.Right - 1, reach.Top, rect.Right, reach.Bottom}, bottomRight);
    if (sides.Has(sdBottom))
        canvas.FillRect({reach.Left, rect.Bottom - 1, reach.Right, rect.Bottom}, bottomRight);
}

TRect DrawRing(TCanvas& canvas, const TRect& rect, TColor color, TSides sides) {
    return DrawRectSides(canvas, rect, color, color, sides);
}

/// Two rings, one pixel apart along the diagonal.
TRect DrawEtchedFrame(TCanvas& canvas, const TRect& rect, TColor upper, TColor lower, TSides sides) {
    const bool left = sides.Has(sdLeft), top = sides.Has(sdTop);
    const bool right = sides.Has(sdRight), bottom = sides.Has(sdBottom);
    // The pixels that neither ring reaches.
    if (right || top) canvas.SetPixel(rect.Right - 1, rect.Top, right ? lower : upper);
    // For {0, 0, 10, 10} with all sides, the lower ring spans 1 to 9 and the upper one 0 to 8 on
    // both axes, which leaves (9, 0) and (0, 9) open.
    if (bottom || left) canvas.SetPixel(rect.Left, rect.Bottom - 1, bottom ? lower : upper);
    // Where a line has no neighbour at its end, the shifted ring falls one pixel short of the
    // edge. With top but no left, the lower ring's top row begins at Left + 1, so the pixel at
    // Left is added here.
    if (top && !left) canvas.SetPixel(rect.Left, rect.Top + 1, lower);
    if (left && !top) canvas.SetPixel(rect.Left + 1, rect.Top, lower);
    if (bottom && !right) canvas.SetPixel(rect.Right - 1, rect.Bottom - 2, upper);
    if (right && !bottom) canvas.SetPixel(rect.Right - 2, rect.Bottom - 1, upper);

    // The upper ring comes second and wins the pixels where the two cross, such as the one at
    // Right - 2, Top + 1.
    DrawRing(canvas, Shrunk(rect, {sdLeft, sdTop}, 1), lower, sides);
    DrawRing(canvas, Shrunk(rect, {sdRight, sdBottom}, 1), upper, sides);
    return Shrunk(rect, sides, 2);
}

/// Colours the corners that a rounded outer border leaves open on either side of its line.
void PrepareOuterCorners(TCanvas& canvas, const TRect& rect, const TFrameBorders& borders) {
    const TSides sides = borders.BorderSides;
    // When a band or an inner frame follows, the pixels just inside the line belong to the border
    // colour and not to the body.
    const bool hasMore = borders.BorderWidth > 0 || borders.BorderInner != fsNone;
    if (!borders.Transparent) {
        // DrawRoundedFrame later paints its line over parts of these two rings, so they have to be
        // there first. What stays visible is the parent's colour outside the corners and the
        // second ring within the line.
        const TRect inside = DrawRing(canvas, rect, borders.ParentColor, sides);
        DrawRing(canvas, inside, hasMore ? borders.BorderColor : borders.Color, sides);
    } else if (hasMore) {
        // A transparent control keeps what already lies outside its corners, so only the ring
        // within the line is painted.
        DrawRing(canvas, rect.Inflated(-1, -1), borders.BorderColor, sides);
    }
}

// This frame lies inside the band, so the pixels outside its corners take the border colour where
// the outer frame uses the parent's.
void PrepareInnerCorners(TCanvas& canvas, const TRect& rect, const TFrameBorders& borders) {
    const TRect inside = DrawRing(canvas, rect, borders.BorderColor, borders.BorderSides);
    if (!borders.Transparent) DrawRing(canvas, inside, borders.Color, borders.BorderSides);
}

TRect DrawBorder(TCanvas& canvas, const TRect& rect, TFrameStyleEx style, const TFrameBorders& borders) {
    const TSides sides = borders.BorderSides;
    const TColor flat = AdjustColor(borders.FlatColor, borders.FlatColorAdjustment);
    const TColor light = borders.BorderHighlight, dark = borders.BorderShadow;
    switch (style) {
        case fsFlat: return DrawRing(canvas, rect, flat, sides);
        case fsFlatBold: return DrawBevelRings(canvas, rect, flat, flat, sides, 2);
        case fsFlatRounded: return DrawRoundedFrame(canvas, rect, flat, sides);
        // Dark above and light below looks sunken; fsPopup swaps the two and looks raised.
        case fsStatus: return DrawBevelRings(canvas, rect, dark, light, sides, borders.BevelWidth);
        case fsPopup: return DrawBevelRings(canvas, rect, light, dark, sides, borders.BevelWidth);
        // fsNone ends up here too and gets its rectangle back unpainted.
        default: return DrawStyleFrame(canvas, rect, style, sides);
    }
}

}  // namespace

void InsetBySideLines(TRect& rect, TSideLines sideLines, int amount) {
    rect = Shrunk(rect, ToSides(sideLines), amount);
}

TRect DrawSideLineFrame(TCanvas& canvas, const TRect& bounds, TColor stateColor, const TSideLineStyle& style,
                        bool focused) {
    const TSides sides = ToSides(style.SideLines);
    const int rings = style.RingCount(focused);
    TColor color = stateColor;
    BYTE weight = 255;
    // Runs from the innermost ring outwards, because `stateColor` belongs to the innermost and
    // each further ring derives its colour from the one before. With no rings `bounds` comes back
    // unchanged.
    for (int depth = rings - 1; depth >= 0; --depth) {
        DrawRing(canvas, Shrunk(bounds, sides, depth), color, sides);
        // The weight falls ring by ring while the colour builds on the last mix: a blend step of
        // 50 gives 205 for the second ring and 155 for the third.
        weight = static_cast<BYTE>(weight - style.SideBlendStep);
        color = BlendColors(AdjustColor(color, style.SideLightStep), style.SideBlendColor, weight);
    }
    return Shrunk(bounds, sides, rings);
}

void DrawSideLineFrame(TControl& control, TColor stateColor, const TSideLineStyle& style, bool focused) {
    // The rings paint each pixel once and never the text between them, so they need no buffer.
    TControlCanvas canvas{control};
    DrawSideLineFrame(canvas, control.GetClientRect(), stateColor, style, focused);
}

// A groove, a border width of 3 and a flat inner frame take 2 + 3 + 1 pixels, so bounds from 0 to
// 100 leave 6 to 94 on an axis that has both its sides.
TRect DrawFrameBorders(TCanvas& canvas, const TRect& bounds, const TFrameBorders& borders) {
    if (borders.BorderOuter == fsFlatRounded) PrepareOuterCorners(canvas, bounds, borders);
    TRect rect = DrawBorder(canvas, bounds, borders.BorderOuter, borders);
    rect = DrawBevelRings(canvas, rect, borders.BorderColor, borders.BorderColor, borders.BorderSides,
                          borders.BorderWidth);
    if (borders.BorderInner == fsFlatRounded) PrepareInnerCorners(canvas, rect, borders);
    return DrawBorder(canvas, rect, borders.BorderInner, borders);
}

TRect DrawRectSides(TCanvas& canvas, const TRect& rect, TColor topLeft, TColor bottomRight, TSides sides) {
    DrawEdges(canvas, rect, rect, topLeft, bottomRight, sides);
    return Shrunk(rect, sides, 1);
}

// `rect` is a copy that each pass replaces by its own inside. A count of 0 or less paints nothing
// and returns it as it came.
TRect DrawBevelRings(TCanvas& canvas, TRect rect, TColor topLeft, TColor bottomRight, TSides sides,
                     int count) {
    for (int ring = 0; ring < count; ++ring) rect = DrawRectSides(canvas, rect, topLeft, bottomRight, sides);
    return rect;
}

TRect DrawCtl3DFrame(TCanvas& canvas, const TRect& rect, bool lowered, TSides sides) {
    if (lowered) {
        const TRect inside = DrawRectSides(canvas, rect, clBtnShadow, clBtnHighlight, sides);
        return DrawRectSides(canvas, inside, cl3DDkShadow, cl3DLight, sides);
    }
    const TRect inside = DrawRectSides(canvas, rect, cl3DLight, cl3DDkShadow, sides);
    return DrawRectSides(canvas, inside, clBtnHighlight, clBtnShadow, sides);
}

// The raised look differs from that of DrawCtl3DFrame only at the top left, where clBtnHighlight
// lies outside and cl3DLight inside.
TRect DrawButtonFrame(TCanvas& canvas, const TRect& rect, bool down, TSides sides) {
    // The nested call runs first and paints the outer ring; its result places the second one.
    if (down) return DrawRing(canvas, DrawRing(canvas, rect, clBtnText, sides), clBtnShadow, sides);
    const TRect inside = DrawRectSides(canvas, rect, clBtnHighlight, cl3DDkShadow, sides);
    return DrawRectSides(canvas, inside, cl3DLight, clBtnShadow, sides);
}

// A style without a case here returns `rect` untouched, so a caller can go on from the result
// whatever the style.
TRect DrawStyleFrame(TCanvas& canvas, const TRect& rect, TFrameStyleEx style, TSides sides) {
    switch (style) {
        case fsGroove: return DrawEtchedFrame(canvas, rect, clBtnShadow, clBtnHighlight, sides);
        case fsBump: return DrawEtchedFrame(canvas, rect, clBtnHighlight, clBtnShadow, sides);
        case fsLowered:
        case fsRaised: return DrawCtl3DFrame(canvas, rect, style == fsLowered, sides);
        case fsButtonDown:
        case fsButtonUp: return DrawButtonFrame(canvas, rect, style == fsButtonDown, sides);
        default: return rect;
    }
}

// The lines stop two pixels before a corner that has both its sides, and a single pixel set
// diagonally inwards joins them. For {0, 0, 10, 10} the left line covers rows 2 to 7 and the
// corner gets (1, 1). Next to an absent side `inside` does not shrink, so the line runs to the
// end. The result is inset by 2 although the line is 1 thick: apart from the corner pixels, the
// second ring keeps what was painted before.
TRect DrawRoundedFrame(TCanvas& canvas, const TRect& rect, TColor color, TSides sides) {
    const TRect inside = Shrunk(rect, sides, 2);
    DrawEdges(canvas, rect, inside, color, color, sides);
    for (const auto& [upright, x] : {std::pair{sdLeft, rect.Left + 1}, {sdRight, rect.Right - 2}})
        for (const auto& [level, y] : {std::pair{sdTop, rect.Top + 1}, {sdBottom, rect.Bottom - 2}})
            if (sides.Has(upright) && sides.Has(level)) canvas.SetPixel(x, y, color);
    return inside;
}

}  // namespace kv
