#include "controls/buttons/XPTillerCheckBox.h"

namespace kv {
namespace {

constexpr int kSquareInset = 2;
constexpr int kTickInset = 3;
constexpr int kTickPenWidth = 2;

void DrawTick(TCanvas& canvas, const TRect& rect, TColor color) {
    canvas.Pen().SetColor(color);
    canvas.Pen().SetWidth(kTickPenWidth);
    canvas.Polyline({{rect.Left, rect.Top + rect.Height() / 2},
                     {rect.Left + rect.Width() / 2, rect.Bottom},
                     {rect.Right, rect.Top}});
    canvas.Pen().SetWidth(1);
}

}  // namespace

void TXPTillerCheckBox::DrawIndicator(TCanvas& canvas, const TRect& box, bool enabled) {
    canvas.Rectangle(box);
    if (GetState() == cbUnchecked) return;
    if (hookStyle_ == HS_Rectangle)
        return canvas.FillRect(box.Inflated(-kSquareInset, -kSquareInset), hookColor_);
    const TColor color = GetState() == cbGrayed && !IsPressed() ? clGray : hookColor_;
    DrawTick(canvas, box.Inflated(-kTickInset, -kTickInset), enabled ? color : GetDisabledColor());
}

auto TXPTillerCheckBox::IndicatorColors() const -> TIndicatorColors {
    if (GetState() == cbGrayed) return {clBtnShadow, clSilver};
    return TXPTillerCheckControl::IndicatorColors();
}

}  // namespace kv
