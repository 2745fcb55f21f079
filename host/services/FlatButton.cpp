#include "host/services/FlatButton.h"

#include "host/services/Palette.h"

namespace kv::host {
namespace {

constexpr int kFocusInset = 3;
constexpr int kPadding = 12;
constexpr int kArrowSize = 4;
constexpr int kMarkHeight = 3;

}  // namespace

TFlatButton::TFlatButton() {
    ControlStyle.Exclude(csDoubleClicks);
    ControlStyle.Include(csOpaque);
    TabStop = true;
    DoubleBuffered = true;
    Cursor = crHandPoint;
}

void TFlatButton::SetSelected(bool value) {
    if (Changes(selected_, value)) Invalidate();
}

void TFlatButton::WndProc(TMessage& message) {
    switch (message.Msg) {
        case WM_KEYDOWN: return HandleKeyDown(message);
        case CM_MOUSEENTER:
        case CM_MOUSELEAVE: hot_ = message.Msg == CM_MOUSEENTER; [[fallthrough]];
        case CM_TEXTCHANGED:
        case WM_SETFOCUS:
        case WM_KILLFOCUS: Invalidate();
    }
    TCustomControl::WndProc(message);
}

void TFlatButton::Paint() {
    TCanvas& canvas = Canvas();
    const TRect area = GetClientRect();
    const bool isPlain = Look == blPlain;
    const TColor rest = isPlain ? kPaperColor : kBrandColor, lit = isPlain ? kPaperHotColor : kBrandHotColor;
    canvas.FillRect(area, selected_ ? kBrandDarkColor : hot_ ? lit : rest);
    if (selected_) canvas.FillRect({0, area.Bottom - kMarkHeight, area.Right, area.Bottom}, clWhite);
    if (isPlain) {
        canvas.Brush().SetColor(kFrameColor);
        canvas.FrameRect(area);
    }
    if (Focused() && !selected_) {
        canvas.Brush().SetColor(isPlain ? kBrandColor : clWhite);
        canvas.FrameRect(area.Inflated(-kFocusInset, -kFocusInset));
    }
    PaintCaption(isPlain ? kInkColor : clWhite);
}

void TFlatButton::PaintCaption(TColor ink) {
    TCanvas& canvas = Canvas();
    TRect area = GetClientRect().Inflated(-kPadding, 0);
    if (DropsDown) {
        const int x = area.Right - kArrowSize, y = area.Bottom / 2 - kArrowSize / 2;
        canvas.Pen().SetColor(ink);
        canvas.Brush().SetColor(ink);
        canvas.Polygon({{x - kArrowSize, y}, {x + kArrowSize, y}, {x, y + kArrowSize}});
        area.Right = x - kPadding;
    }
    canvas.Font().Assign(Font());
    canvas.Font().SetColor(ink);
    canvas.Brush().SetStyle(bsClear);
    canvas.DrawText(GetCaption(), area,
                    DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS | DT_CENTER);
}

void TFlatButton::MouseDown(TMouseButton button, TShiftState shift, TPoint at) {
    SetFocus();
    TCustomControl::MouseDown(button, shift, at);
}

/// A key that is still held from the window before must not answer this one.
void TFlatButton::HandleKeyDown(TMessage& message) {
    if (message.WParam != VK_RETURN && message.WParam != VK_SPACE) return TCustomControl::WndProc(message);
    if (!(HIWORD(message.LParam) & KF_REPEAT)) Click();
}

}  // namespace kv::host
