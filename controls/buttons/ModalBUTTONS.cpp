#include "controls/buttons/ModalBUTTONS.h"

#include "controls/painting/Pictures.h"

namespace kv {
namespace {

constexpr TColor kSlate = Rgb(132, 146, 181);

/// In the order of `TModalColorStyle`, from `lcsGold`.
constexpr TColorStyleColors kColorStyles[] = {
    {Rgb(192, 192, 0), clYellow, clOlive, clNone, Rgb(223, 223, 0), false, true},
    {clSilver, clWhite, clGray, clNone, clNone, false, true},
    {Rgb(0, 128, 255), clAqua, clBlue, clNone, clNone, false, true},
    {clRed, Rgb(255, 192, 192), Rgb(192, 0, 0), clNone, clNone, false, true},
    {clBtnFace, kSlate, kSlate, kSlate, Rgb(214, 211, 222), true, false},
    {clBtnFace, clBlack, clBlack, Rgb(188, 218, 36), Rgb(228, 246, 140), true, false},
    {Rgb(148, 206, 236), Rgb(212, 230, 252), clBlack, clNone, clNone, false, true},
};

constexpr int kGradientSteps = 31;
constexpr int kGradientInset = 2;
/// The modern face is lightest at its edges and turns this fraction of the way down.
constexpr int kRidgeDivisor = 4;
constexpr int kCornerSize = 6;
constexpr int kContentMargin = 4;
constexpr int kArrowMargin = 5;

enum TGlyphCell { gcUp, gcDisabled, gcDown, gcHot };

struct TContentPlaces {
    TPoint Text, Glyph;
};

bool IsPressed(const TButtonFace& face) {
    return face.Down && face.Enabled;
}

/// How far a press moves the content, to the right and down.
int PressShift(const TButtonFace& face) {
    return IsPressed(face) && face.Style != bsEncarta ? 1 : 0;
}

TColor FillColor(const TButtonFace& face) {
    if (IsPressed(face) && face.ColorWhenDown != clNone) return face.ColorWhenDown;
    return face.Hot && face.HotTrackColor != clNone ? face.HotTrackColor : ColorToRGB(face.Color);
}

void FillVerticalGradient(TCanvas& canvas, const TRect& rect, TColor from, TColor to) {
    from = ColorToRGB(from);
    to = ColorToRGB(to);
    for (int band = 0; band <= kGradientSteps; ++band) {
        const auto mix = [&](int (*channel)(TColor)) {
            return (channel(from) * (kGradientSteps - band) + channel(to) * band) / kGradientSteps;
        };
        const int top = rect.Top + band * rect.Height() / kGradientSteps;
        const int bottom = std::min(rect.Bottom, top + rect.Height() / kGradientSteps + 1);
        canvas.FillRect({rect.Left, top, rect.Right, bottom}, Rgb(mix(RedOf), mix(GreenOf), mix(BlueOf)));
    }
}

void Fill(TCanvas& canvas, const TRect& area, const TButtonFace& face) {
    const TColor fill = FillColor(face);
    if (face.Style != bsModern) return canvas.FillRect(area, fill);
    const int ridge = area.Bottom / kRidgeDivisor + PressShift(face);
    const int right = area.Right - kGradientInset;
    FillVerticalGradient(canvas, {kGradientInset, kGradientInset, right, ridge}, face.LightColor, fill);
    FillVerticalGradient(canvas, {kGradientInset, ridge, right, area.Bottom - 1}, fill, face.LightColor);
}

void DrawModernFrame(TCanvas& canvas, const TRect& area, const TButtonFace& face) {
    canvas.Pen().SetColor(IsPressed(face) ? face.ShadowColor : FillColor(face));
    canvas.Rectangle(area.Inflated(-1, -1));
    canvas.Pen().SetColor(face.ShadowColor);
    canvas.RoundRect(area, kCornerSize, kCornerSize);
}

void Draw3DFrame(TCanvas& canvas, const TRect& area, const TButtonFace& face) {
    const auto edgeColor = [&](bool lit) {
        if (face.Focused) return face.BorderFocusColor;
        if (!face.HasBorder) return FillColor(face);
        return lit ? face.LightColor : face.ShadowColor;
    };
    const int inset = face.Focused && face.BoldFocusBorder ? 1 : 0;
    const int right = area.Right - 1, bottom = area.Bottom - 1;
    canvas.Pen().SetWidth(inset + 1);
    canvas.Pen().SetColor(edgeColor(!IsPressed(face)));
    canvas.Polyline({{inset, bottom}, {inset, 0}, {right, inset}});
    canvas.Pen().SetColor(edgeColor(IsPressed(face)));
    canvas.Polyline({{right, inset}, {right, bottom}, {0, bottom}});
    canvas.Pen().SetWidth(1);
}

/// The caption, with a blank that keeps it off the glyph.
String SpacedCaption(const TButtonFace& face, bool hasGlyph) {
    String text = face.Caption;
    if (hasGlyph) text = face.Layout == blGlyphLeft ? " " + text : text + " ";
    return text == " " ? String{} : text;
}

TGlyphCell GlyphCell(const TButtonFace& face) {
    if (!face.Enabled && face.NumGlyphs > gcDisabled) return gcDisabled;
    if (IsPressed(face) && face.NumGlyphs > gcDown) return gcDown;
    return face.Hot && face.NumGlyphs > gcHot ? gcHot : gcUp;
}

TContentPlaces PlaceContent(TSize area, TSize text, TSize glyph, const TButtonFace& face) {
    const auto leftOf = [&](int width) {
        if (face.Alignment == taCenter) return (area.cx - width) / 2;
        return face.Alignment == taLeftJustify ? kContentMargin : area.cx - kContentMargin - width;
    };
    const auto topOf = [&](int height) { return (area.cy - height) / 2; };
    const int left = leftOf(text.cx + glyph.cx), top = topOf(text.cy + glyph.cy);
    switch (face.Layout) {
        case blGlyphLeft: return {{left + glyph.cx, topOf(text.cy)}, {left, topOf(glyph.cy)}};
        case blGlyphRight: return {{left, topOf(text.cy)}, {left + text.cx, topOf(glyph.cy)}};
        case blGlyphTop: return {{leftOf(text.cx), top + glyph.cy}, {leftOf(glyph.cx), top}};
        default: return {{leftOf(text.cx), top}, {leftOf(glyph.cx), top + text.cy}};
    }
}

void DrawContent(TCanvas& canvas, const TRect& area, const TButtonFace& face) {
    TFont& font = canvas.Font();
    font.Assign(face.Font);
    if (IsPressed(face) && face.Style == bsEncarta) font.SetStyle(font.GetStyle() + TFontStyles{fsBold});
    if (!face.Enabled) font.SetColor(face.DisableFontColor);

    const bool hasGlyph = face.Glyph && !face.Glyph->Empty();
    const String text = SpacedCaption(face, hasGlyph);
    const TSize textSize = canvas.TextExtent(text);
    TSize cell;
    if (hasGlyph)
        cell = {face.NumGlyphs > 0 ? face.Glyph->Width() / face.NumGlyphs : 0, face.Glyph->Height()};

    const TContentPlaces places = PlaceContent(area.Size(), textSize, cell, face);
    const TPoint shift{PressShift(face), PressShift(face)};
    const TPoint textAt = places.Text + shift;
    canvas.DrawText(text, Bounds(textAt.X, textAt.Y, textSize.cx, textSize.cy),
                    DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (hasGlyph) DrawStripCell(canvas, places.Glyph + shift, *face.Glyph, face.NumGlyphs, GlyphCell(face));
}

}  // namespace

std::optional<TColorStyleColors> GetColorStyleColors(TModalColorStyle style) {
    if (style == lcsCustom) return {};
    return kColorStyles[style - lcsGold];
}

void DrawButtonFace(TCanvas& canvas, int width, int height, const TButtonFace& face) {
    const TRect area{0, 0, width, height};
    if (!face.Transparent) Fill(canvas, area, face);
    canvas.Brush().SetStyle(bsClear);
    if (face.Style == bsModern)
        DrawModernFrame(canvas, area, face);
    else if (!face.Flat || face.Hot || IsPressed(face))
        Draw3DFrame(canvas, area, face);
    DrawContent(canvas, area, face);
    if (face.HasPopupMenu && face.Arrow)
        canvas.Draw(width - face.Arrow->Width() - kArrowMargin, (height - face.Arrow->Height()) / 2,
                    *face.Arrow);
}

}  // namespace kv
