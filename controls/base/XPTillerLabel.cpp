#include "controls/base/XPTillerLabel.h"

#include "controls/base/TagMarkup.h"

namespace kv {

TXPTillerLabel::TXPTillerLabel() {
    SetTransparent(true);
    SetLayout(tlCenter);
    linkFont_.OnChange = [this] { RedrawLink(); };
}

void TXPTillerLabel::SetIsHtml(bool value) {
    if (Changes(isHtml_, value)) Invalidate();
}

void TXPTillerLabel::WndProc(TMessage& message) {
    TKvLabel::WndProc(message);
    if (message.Msg != CM_MOUSEENTER && message.Msg != CM_MOUSELEAVE) return;
    hot_ = message.Msg == CM_MOUSEENTER;
    RedrawLink();
}

void TXPTillerLabel::Paint() {
    if (!isHtml_) return TKvLabel::Paint();
    PaintBackground();
    PaintMarkup();
}

void TXPTillerLabel::PaintMarkup() {
    TCanvas& canvas = Canvas();
    canvas.Font().Assign(Font());
    const int lineHeight = canvas.TextHeight("Ag");
    const TRect area = GetClientRect();
    int line = 0;
    int x = area.Left;
    for (const TMarkedChar& marked : ReadTagMarkup(GetCaption(), Font())) {
        if (Changes(line, marked.Line)) x = area.Left;
        const int y = area.Top + line * lineHeight;
        canvas.Font().Assign(marked.Font);
        const TSize size = canvas.TextExtent(marked.Char);
        if (x < area.Right && y < area.Bottom) canvas.TextOut(x, y + lineHeight - size.cy, marked.Char);
        x += size.cx;
    }
}

void TXPTillerLabel::RedrawLink() {
    if (IsLink && GetParent() && GetParent()->HandleAllocated()) Invalidate();
}

}  // namespace kv
