#include "platform/forms/Canvas.h"

#include "platform/forms/Bitmap.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Scope.h"

namespace kv {

void TPen::SetColor(TColor value) {
    if (Changes(color_, value)) handle_.reset();
}

void TPen::SetWidth(int value) {
    if (Changes(width_, value)) handle_.reset();
}

void TPen::SetStyle(TPenStyle value) {
    if (Changes(style_, value)) handle_.reset();
}

HPEN TPen::Handle() const {
    if (IsClear()) return static_cast<HPEN>(GetStockObject(NULL_PEN));
    if (!handle_) handle_ = std::make_shared<PenHandle>(CreatePen(style_, width_, ColorToRGB(color_)));
    return handle_->Get();
}

void TBrush::SetColor(TColor value) {
    Become(value, bsSolid);
}

void TBrush::SetStyle(TBrushStyle value) {
    Become(color_, value);
}

void TBrush::SetBitmap(const TBitmap& pattern) {
    if (pattern.Empty()) return SetStyle(bsClear);
    handle_ =
        std::make_shared<BrushHandle>(CreateDIBPatternBrushPt(pattern.PackedDib().data(), DIB_RGB_COLORS));
    patterned_ = true;
}

HBRUSH TBrush::Handle() const {
    if (IsClear()) return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    if (!handle_) handle_ = std::make_shared<BrushHandle>(CreateSolidBrush(ColorToRGB(color_)));
    return handle_->Get();
}

void TBrush::Become(TColor color, TBrushStyle style) {
    if (patterned_ || color != color_) handle_.reset();
    color_ = color;
    style_ = style;
    patterned_ = false;
}

HDC TCanvas::Handle() {
    WithFont();
    return WithPenAndBrush();
}

void TCanvas::SetHandle(HDC dc) {
    if (dc == dc_) return;
    Detach();
    if (std::exchange(created_, false)) ReleaseHandle();
    Attach(dc);
}

TRect TCanvas::ClipRect() {
    TRect rect;
    GetClipBox(BareHandle(), rect.Native());
    return rect;
}

void TCanvas::Polyline(const std::vector<TPoint>& points) {
    if (!points.empty()) ::Polyline(WithPen(), points[0].Native(), static_cast<int>(points.size()));
}

void TCanvas::Polygon(const std::vector<TPoint>& points) {
    if (!points.empty()) ::Polygon(WithPenAndBrush(), points[0].Native(), static_cast<int>(points.size()));
}

void TCanvas::Rectangle(const TRect& rect) {
    ::Rectangle(WithPenAndBrush(), rect.Left, rect.Top, rect.Right, rect.Bottom);
}

void TCanvas::RoundRect(const TRect& rect, int cornerWidth, int cornerHeight) {
    ::RoundRect(WithPenAndBrush(), rect.Left, rect.Top, rect.Right, rect.Bottom, cornerWidth, cornerHeight);
}

void TCanvas::Ellipse(const TRect& rect) {
    ::Ellipse(WithPenAndBrush(), rect.Left, rect.Top, rect.Right, rect.Bottom);
}

void TCanvas::FillRect(const TRect& rect) {
    if (!brush_.IsClear()) PatBlt(WithBrush(), rect.Left, rect.Top, rect.Width(), rect.Height(), PATCOPY);
}

void TCanvas::FillRect(const TRect& rect, TColor color) {
    FillSolidRect(BareHandle(), rect, color);
}

void TCanvas::FrameRect(const TRect& rect) {
    if (!brush_.IsClear()) ::FrameRect(BareHandle(), rect.Native(), brush_.Handle());
}

void TCanvas::DrawFocusRect(const TRect& rect) {
    // The dots are drawn in these two colours, and only black and white invert cleanly.
    SetTextColor(BareHandle(), clBlack);
    SetBkColor(dc_, clWhite);
    ::DrawFocusRect(dc_, rect.Native());
}

TColor TCanvas::GetPixel(int x, int y) {
    const COLORREF color = ::GetPixel(BareHandle(), x, y);
    return color == CLR_INVALID ? clNone : color;
}

void TCanvas::SetPixel(int x, int y, TColor color) {
    FillRect(Bounds(x, y, 1, 1), color);
}

void TCanvas::TextOut(int x, int y, StringView text) {
    const WideString wide = ToWide(text);
    ExtTextOutW(ForText(), x, y, 0, nullptr, wide.c_str(), static_cast<UINT>(wide.size()), nullptr);
}

void TCanvas::TextRect(const TRect& rect, int x, int y, StringView text) {
    const WideString wide = ToWide(text);
    const UINT options = brush_.IsClear() ? ETO_CLIPPED : ETO_CLIPPED | ETO_OPAQUE;
    ExtTextOutW(ForText(), x, y, options, rect.Native(), wide.c_str(), static_cast<UINT>(wide.size()),
                nullptr);
}

int TCanvas::DrawText(StringView text, TRect& rect, unsigned flags) {
    const WideString wide = ToWide(text);
    return DrawTextW(ForText(), wide.c_str(), static_cast<int>(wide.size()), rect.Native(),
                     flags & ~DT_MODIFYSTRING);
}

int TCanvas::DrawText(StringView text, const TRect& rect, unsigned flags) {
    TRect copy = rect;
    return DrawText(text, copy, flags);
}

TSize TCanvas::TextExtent(StringView text) {
    const WideString wide = ToWide(text);
    SIZE size{};
    GetTextExtentPoint32W(WithFont(), wide.c_str(), static_cast<int>(wide.size()), &size);
    return {size.cx, size.cy};
}

void TCanvas::CopyRect(const TRect& target, TCanvas& source, const TRect& sourceRect, DWORD operation) {
    CopyPixels(BareHandle(), target, source.BareHandle(), sourceRect, operation);
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic) {
    StretchDraw(Bounds(x, y, graphic.Width(), graphic.Height()), graphic);
}

void TCanvas::StretchDraw(const TRect& rect, const TGraphic& graphic) {
    if (!rect.IsEmpty() && !graphic.Empty()) graphic.Draw(BareHandle(), rect);
}

HDC TCanvas::CreateHandle() {
    throw EInvalidOperation{"The canvas has nothing to draw on"};
}

void TCanvas::Attach(HDC dc) {
    dc_ = dc;
    if (!dc) return;
    fontSlot_.Original = GetCurrentObject(dc, OBJ_FONT);
    penSlot_.Original = GetCurrentObject(dc, OBJ_PEN);
    brushSlot_.Original = GetCurrentObject(dc, OBJ_BRUSH);
}

void TCanvas::Detach() {
    if (!dc_) return;
    for (Slot* slot : {&fontSlot_, &penSlot_, &brushSlot_}) {
        SelectObject(dc_, slot->Original);
        *slot = {};
    }
    dc_ = nullptr;
}

HDC TCanvas::BareHandle() {
    if (!dc_) {
        Attach(CreateHandle());
        created_ = true;
    }
    return dc_;
}

HDC TCanvas::WithFont() {
    const HFONT font = font_.Handle();
    if (GetCurrentObject(BareHandle(), OBJ_FONT) != font) SelectObject(dc_, font);
    fontSlot_.Selected = font_.face_;
    SetTextColor(dc_, ColorToRGB(font_.GetColor()));
    return dc_;
}

// Plain pens and brushes are the context's own, so a change of colour makes no new object.
HDC TCanvas::WithPen() {
    const bool plain = pen_.style_ == psSolid && pen_.width_ <= 1 && !pen_.IsClear();
    SelectObject(BareHandle(), plain ? GetStockObject(DC_PEN) : pen_.Handle());
    penSlot_.Selected = pen_.handle_;
    SetDCPenColor(dc_, ColorToRGB(pen_.color_));
    SetROP2(dc_, R2_COPYPEN);
    SetBackground();
    return dc_;
}

HDC TCanvas::WithBrush() {
    const bool plain = !brush_.patterned_ && !brush_.IsClear();
    SelectObject(BareHandle(), plain ? GetStockObject(DC_BRUSH) : brush_.Handle());
    brushSlot_.Selected = brush_.handle_;
    SetDCBrushColor(dc_, ColorToRGB(brush_.color_));
    return dc_;
}

HDC TCanvas::WithPenAndBrush() {
    WithPen();
    return WithBrush();
}

HDC TCanvas::ForText() {
    WithFont();
    SetBackground();
    return dc_;
}

// What shows behind text and between the dashes of a line.
void TCanvas::SetBackground() {
    SetBkColor(dc_, ColorToRGB(brush_.color_));
    SetBkMode(dc_, brush_.IsClear() || brush_.patterned_ ? TRANSPARENT : OPAQUE);
}

void FillSolidRect(HDC dc, const TRect& rect, TColor color) {
    if (color == clNone || rect.IsEmpty()) return;
    const COLORREF previous = SetDCBrushColor(dc, ColorToRGB(color));
    FillRect(dc, rect.Native(), static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    SetDCBrushColor(dc, previous);
}

void CopyPixels(HDC target, const TRect& to, HDC source, const TRect& from, DWORD operation) {
    const int previous = SetStretchBltMode(target, COLORONCOLOR);
    StretchBlt(target, to.Left, to.Top, to.Width(), to.Height(), source, from.Left, from.Top, from.Width(),
               from.Height(), operation);
    SetStretchBltMode(target, previous);
}

}  // namespace kv
