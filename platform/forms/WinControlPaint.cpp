#include "platform/forms/Bitmap.h"
#include "platform/forms/WinControl.h"

namespace kv {
namespace {

/// Moves the origin of `dc` to `bounds` and clips to them.
void EnterBounds(HDC dc, const TRect& bounds) {
    OffsetViewportOrgEx(dc, bounds.Left, bounds.Top, nullptr);
    IntersectClipRect(dc, 0, 0, bounds.Width(), bounds.Height());
}

}  // namespace

void TWinControl::PaintControls(HDC dc) {
    for (const auto& child : std::vector<Weak<TControl>>{controls_.begin(), controls_.end()}) {
        if (!child || !child->TakesRoom() || dynamic_cast<TWinControl*>(child.Get())) continue;
        if (!RectVisible(dc, child->bounds_.Native())) continue;
        const SavedDC saved{dc};
        EnterBounds(dc, child->bounds_);
        child->Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc));
    }
}

void TWinControl::PaintTo(HDC dc) {
    Handle();
    Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(dc));
    Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc));
    for (TControl* child : controls_) {
        auto* windowed = dynamic_cast<TWinControl*>(child);
        if (!windowed || !windowed->TakesRoom()) continue;
        const SavedDC saved{dc};
        const TPoint origin = windowed->ClientOrigin() - ClientOrigin();
        EnterBounds(dc, windowed->GetClientRect().Offset(origin.X, origin.Y));
        windowed->PaintTo(dc);
    }
}

void TWinControl::PaintWindow(HDC dc) {
    TMessage message{WM_PAINT, reinterpret_cast<WPARAM>(dc)};
    DefaultHandler(message);
}

void TWinControl::HandlePaint(TMessage& message) {
    if (message.DC()) return PaintContents(message.DC());
    if (!DoubleBuffered && !ControlState.Has(csCustomPaint) && controls_.empty())
        return DefaultHandler(message);

    const HWND window = window_.Get();
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    const Finally end{[&] { EndPaint(window, &paint); }};
    if (DoubleBuffered)
        PaintBuffered(dc, ToRect(paint.rcPaint));
    else
        PaintContents(dc);
}

void TWinControl::PaintBuffered(HDC dc, const TRect& area) {
    if (area.IsEmpty()) return;
    TBitmap buffer{area.Right, area.Bottom};
    const HDC bufferDC = buffer.Canvas().Handle();
    {
        const SavedDC saved{bufferDC};
        IntersectClipRect(bufferDC, area.Left, area.Top, area.Right, area.Bottom);
        // The same context in both parameters tells an erase handler that this is the buffer.
        Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(bufferDC), reinterpret_cast<LPARAM>(bufferDC));
        PaintContents(bufferDC);
    }
    BitBlt(dc, area.Left, area.Top, area.Width(), area.Height(), bufferDC, area.Left, area.Top, SRCCOPY);
}

void TWinControl::PaintContents(HDC dc) {
    PaintWindow(dc);
    PaintControls(dc);
}

void TWinControl::PaintBorder() {
    if (borderWidth_ <= 0) return;
    const WindowDC dc{window_.Get(), WindowDC::WholeWindow};
    const TRect outer{0, 0, bounds_.Width(), bounds_.Height()};
    for (int ring = 0; ring < borderWidth_; ++ring)
        FrameRect(dc.Get(), outer.Inflated(-ring, -ring).Native(), brush_.Handle());
}

void TCustomControl::PaintWindow(HDC dc) {
    const auto drawing = canvas_.DrawOn(dc);
    Paint();
}

}  // namespace kv
