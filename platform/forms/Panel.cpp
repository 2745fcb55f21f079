#include "platform/forms/Panel.h"

namespace kv {
namespace {

constexpr TSize kInitialSize{185, 41};

}  // namespace

TPanel::TPanel() {
    ControlStyle += {csAcceptsControls, csOpaque};
    BevelInner = BevelOuter = bvNone;
    SetBounds(0, 0, kInitialSize.cx, kInitialSize.cy);
    backgroundPicture_.OnChange = [this] { Invalidate(); };
}

void TPanel::Paint() {
    Canvas().FillRect(GetClientRect(), GetColor());
    if (!backgroundPicture_.Empty()) Canvas().StretchDraw(GetClientRect(), *backgroundPicture_.Graphic());
}

void TOrdoPanel::SetBorderColor(TColor value) {
    if (Changes(borderColor_, value)) BorderChanged();
}

void TOrdoPanel::SetBorderSides(TBevelEdges value) {
    if (Changes(borderSides_, value)) BorderChanged();
}

void TOrdoPanel::AdjustClientRect(TRect& rect) {
    if (borderColor_ == clNone) return;
    rect = {rect.Left + borderSides_.Has(beLeft), rect.Top + borderSides_.Has(beTop),
            rect.Right - borderSides_.Has(beRight), rect.Bottom - borderSides_.Has(beBottom)};
}

void TOrdoPanel::Paint() {
    TPanel::Paint();
    const TRect outer = GetClientRect();
    TRect inner = outer;
    AdjustClientRect(inner);
    if (inner == outer) return;
    const HDC dc = Canvas().Handle();
    const SavedDC saved{dc};
    ExcludeClipRect(dc, inner.Left, inner.Top, inner.Right, inner.Bottom);
    FillSolidRect(dc, outer, borderColor_);
}

void TOrdoPanel::BorderChanged() {
    Realign();
    Invalidate();
}

}  // namespace kv
