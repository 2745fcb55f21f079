#include "platform/forms/HintWindow.h"

#include "platform/forms/Form.h"

namespace kv {
namespace {

constexpr TSize kPadding{4, 2};

}  // namespace

THintWindow::THintWindow() {
    SetVisible(false);
    SetColor(clInfoBk);
    Font().SetColor(clInfoText);
}

TSize THintWindow::CalcHintSize(const String& text) {
    Canvas().Font().Assign(Font());
    const TSize extent = Canvas().TextExtent(text);
    return {extent.cx + 2 * kPadding.cx, extent.cy + 2 * kPadding.cy};
}

void THintWindow::ActivateHint(TRect rect, const String& text) {
    SetCaption(text);
    SetBoundsRect(MovedOntoScreen(rect));
    Handle();
    Show();
    Invalidate();
}

void THintWindow::CreateParams(TCreateParams& params) {
    TCustomControl::CreateParams(params);
    params.Style = WS_POPUP | WS_DISABLED;
    params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE;
    params.ClassStyle |= CS_SAVEBITS;
}

void THintWindow::WndProc(TMessage& message) {
    if (message.Msg == WM_NCHITTEST)
        message.Result = HTTRANSPARENT;
    else
        TCustomControl::WndProc(message);
}

void THintWindow::Paint() {
    TCanvas& canvas = Canvas();
    canvas.Font().Assign(Font());
    canvas.Pen().SetColor(clBtnShadow);
    canvas.Brush().SetStyle(bsClear);
    canvas.Rectangle(GetClientRect());
    canvas.TextOut(kPadding.cx, (ClientHeight() - canvas.TextHeight(GetCaption())) / 2, GetCaption());
}

}  // namespace kv
