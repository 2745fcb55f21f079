#pragma once

#include <memory>
#include <vector>

#include "platform/forms/Font.h"
#include "platform/forms/Geometry.h"

namespace kv {

class TBitmap;
class TGraphic;

enum TPenStyle { psSolid = PS_SOLID, psDash = PS_DASH, psDot = PS_DOT, psClear = PS_NULL };
/// How lines and outlines are drawn. Copies share one system pen.
class TPen {
public:
    void Assign(const TPen& source) { *this = source; }

    TColor GetColor() const { return color_; }
    void SetColor(TColor value);
    int GetWidth() const { return width_; }
    void SetWidth(int value);
    TPenStyle GetStyle() const { return style_; }
    void SetStyle(TPenStyle value);

    /// Valid until the pen changes.
    HPEN Handle() const;

private:
    friend class TCanvas;

    bool IsClear() const { return style_ == psClear || color_ == clNone; }

    TColor color_ = clBlack;
    int width_ = 1;
    TPenStyle style_ = psSolid;
    mutable std::shared_ptr<PenHandle> handle_;
};

enum TBrushStyle { bsSolid, bsClear };

/// How areas, and the background of text, are filled. Copies share one system brush.
class TBrush {
public:
    void Assign(const TBrush& source) { *this = source; }

    TColor GetColor() const { return color_; }
    /// Also makes the brush solid.
    void SetColor(TColor value);
    TBrushStyle GetStyle() const { return style_; }
    void SetStyle(TBrushStyle value);
    /// Repeats a copy of `pattern` from the canvas's origin, until a colour or a style is set.
    void SetBitmap(const TBitmap& pattern);

    /// Valid until the brush changes.
    HBRUSH Handle() const;

private:
    friend class TCanvas;

    bool IsClear() const { return !patterned_ && (style_ == bsClear || color_ == clNone); }
    void Become(TColor color, TBrushStyle style);

    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
    bool patterned_ = false;
    mutable std::shared_ptr<BrushHandle> handle_;
};

/// Draws on a device context. Every call selects what it needs, so the context may be saved, restored or
/// used directly in between.
class TCanvas {
public:
    TCanvas() = default;
    /// Draws on somebody else's context, and leaves it with the objects that it had.
    explicit TCanvas(HDC dc) { Attach(dc); }
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;
    /// A class that overrides `ReleaseHandle` calls `SetHandle(nullptr)` in its own destructor.
    virtual ~TCanvas() { Detach(); }

    TFont& Font() { return font_; }
    TPen& Pen() { return pen_; }
    TBrush& Brush() { return brush_; }

    /// The context, with the font, pen and brush selected.
    HDC Handle();
    bool HandleAllocated() const { return dc_ != nullptr; }
    /// Lets go of the present context, putting its objects back, and draws on `dc` from now on.
    void SetHandle(HDC dc);
    TRect ClipRect();

    void Polyline(const std::vector<TPoint>& points);

    /// Shapes are outlined with the pen and filled with the brush.
    void Polygon(const std::vector<TPoint>& points);
    void Rectangle(const TRect& rect);
    void RoundRect(const TRect& rect, int cornerWidth, int cornerHeight);
    void Ellipse(const TRect& rect);

    void FillRect(const TRect& rect);
    /// Leaves the brush as it is.
    void FillRect(const TRect& rect, TColor color);
    /// A frame of one pixel, drawn with the brush.
    void FrameRect(const TRect& rect);
    void DrawFocusRect(const TRect& rect);

    TColor GetPixel(int x, int y);
    void SetPixel(int x, int y, TColor color);

    void TextOut(int x, int y, StringView text);
    /// Fills `rect` with the brush and writes the text, clipped to it.
    void TextRect(const TRect& rect, int x, int y, StringView text);
    /// Takes the system's `DT_` flags and answers the height. `DT_CALCRECT` changes `rect`.
    int DrawText(StringView text, TRect& rect, unsigned flags);
    int DrawText(StringView text, const TRect& rect, unsigned flags);
    TSize TextExtent(StringView text);
    int TextWidth(StringView text) { return TextExtent(text).cx; }
    int TextHeight(StringView text) { return TextExtent(text).cy; }

    /// Stretches when the two rectangles differ in size.
    void CopyRect(const TRect& target, TCanvas& source, const TRect& sourceRect, DWORD operation = SRCCOPY);
    void Draw(int x, int y, const TGraphic& graphic);
    void StretchDraw(const TRect& rect, const TGraphic& graphic);

protected:
    /// Supplies a context when one is needed and none is set.
    virtual HDC CreateHandle();
    /// Gives back the context that `CreateHandle` supplied.
    virtual void ReleaseHandle() {}

private:
    /// One of the three selections of the context.
    struct Slot {
        HGDIOBJ Original = nullptr;
        /// Keeps our object alive for as long as it is selected.
        std::shared_ptr<void> Selected;
    };

    void Attach(HDC dc);
    void Detach();

    HDC BareHandle();
    HDC WithFont();
    HDC WithPen();
    HDC WithBrush();
    HDC WithPenAndBrush();
    HDC ForText();
    void SetBackground();

    TFont font_;
    TPen pen_;
    TBrush brush_;
    HDC dc_ = nullptr;
    bool created_ = false;
    Slot fontSlot_;
    Slot penSlot_;
    Slot brushSlot_;
};

/// Fills a rectangle without making a brush.
void FillSolidRect(HDC dc, const TRect& rect, TColor color);
/// Copies pixels, stretching them when the two rectangles differ in size.
void CopyPixels(HDC target, const TRect& to, HDC source, const TRect& from, DWORD operation = SRCCOPY);

}  // namespace kv
