/*
 * Draws one page of labels and panels. Panel takes the next grid cell and captions it, and Label
 * fills such a panel with a label, so the frame shows how the text is aligned and clipped. The
 * mouse is placed last, on the link.
 */
#include "controls/base/XPTillerLabel.h"
#include "platform/forms/Panel.h"
#include "tests/gallery/Gallery.h"

namespace kv {
namespace {

constexpr TColor kCream = Rgb(255, 248, 220);

class LabelGallery : public Gallery {
protected:
    /// Takes the next cell of a grid of three columns.
    TOrdoPanel& Panel(const String& caption) {
        // Cell 4 is in column 1 of row 1, at 20 + 205 = 225 and 10 + 90 = 100.
        const TPoint at{20 + cells_ % 3 * 205, 10 + cells_ / 3 * 90};
        ++cells_;
        Caption(at, caption);
        auto& panel = Add<TOrdoPanel>(Bounds(at.X, at.Y + 20, 190, 56));
        panel.SetBorderColor(clSilver);
        return panel;
    }

    TXPTillerLabel& Label(const String& caption, const String& text = "纳税人识别号") {
        // Empty bounds suffice, because alClient stretches the label over its panel; automatic
        // sizing is turned off first so that it does not shrink to its text.
        auto& label = Add<TXPTillerLabel>({}, &Panel(caption));
        label.SetAutoSize(false);
        label.SetAlign(alClient);
        label.SetCaption(text);
        return label;
    }

private:
    int cells_ = 0;
};

TEST_F(LabelGallery, Labels) {
    Label("Plain");
    Label("Centred").SetAlignment(taCenter);
    TXPTillerLabel& corner = Label("Right and bottom");
    corner.SetAlignment(taRightJustify);
    corner.SetLayout(tlBottom);
    Label("Disabled").SetEnabled(false);
    Label("Accelerator", "名称(&N)");
    Label("Wrapped", "请核对购方的名称、税号、地址和开户银行，再保存。").SetWordWrap(true);

    TXPTillerLabel& opaque = Label("Opaque");
    opaque.SetColor(kCream);
    // Without this the cream colour would not be painted.
    opaque.SetTransparent(false);
    TXPTillerLabel& link = Label("Link under the mouse", "下载导入模板");
    link.IsLink = true;
    link.LinkFont().SetColor(clBlue);
    link.LinkFont().SetStyle({fsUnderline});
    Label("Markup", "共<b><fc=clRed>12</fc></b>条<i>记录</i><br><u>合计</u><fs=12>￥</fs>1,280.00")
        .SetIsHtml(true);

    Panel("Bottom border").SetBorderSides({beBottom});
    TOrdoPanel& filled = Panel("Coloured panel");
    filled.SetColor(kCream);
    filled.SetBorderColor(clOlive);

    MoveMouse(link);
    Save("labels");
}

}  // namespace
}  // namespace kv
