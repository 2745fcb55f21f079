#include "platform/forms/Label.h"

namespace kv {

UINT AlignmentFlag(TAlignment alignment) {
    switch (alignment) {
        case taRightJustify: return DT_RIGHT;
        case taCenter: return DT_CENTER;
        default: return DT_LEFT;
    }
}

void DrawLabelText(TCanvas& canvas, String text, TRect& rect, UINT flags, bool enabled) {
    const bool showsNothing = text.empty() || (text == "&" && !(flags & DT_NOPREFIX));
    if ((flags & DT_CALCRECT) && showsNothing) text += ' ';
    if (!enabled) {
        canvas.Font().SetColor(clBtnHighlight);
        canvas.DrawText(text, rect.Offset(1, 1), flags);
        canvas.Font().SetColor(clBtnShadow);
    }
    canvas.DrawText(text, rect, flags);
}

}  // namespace kv
