#include "resources/layouts/VexaLayout.h"

namespace kv {
namespace {

constexpr TSize kSize{916, 538};
constexpr TColor kCoverColor = Rgb(0xF5, 0xF7, 0xFB);

}  // namespace

void StyleWebBrowser(TEmbeddedWB& browser) {
    browser.Options = {.DisableTextSelection = true,
                       .DisableHelpMenu = true,
                       .No3DBorder = true,
                       .EnableThemes = true,
                       .DisableContextMenus = true,
                       .DialogTitle = "对话框"};
}

void TVexaLayout::Build(TForm& form) {
    const LayoutKit kit = LayoutKit::Form(form, "frmVexa", "frmVexa", kSize, kViewColor);
    const LayoutKit panel = kit.In(kit.Dock(KV_NAMED(OrdoPanel1), alClient));
    StyleWebBrowser(panel.Dock(KV_NAMED(EmbeddedWBMain), alClient));

    auto& cover = panel.Dock(KV_NAMED(XPTillerPanel1), alClient);
    cover.SetColor(kCoverColor);
    auto& link = LayoutKit::Name(KV_NAMED(XPTillerLabel3),
                                 panel.In(cover).Label("点击下载岚川票夹，体验扫码开票极速之感~！", {}));
    link.Font().SetName("宋体");
    link.Font().SetHeight(-19);
    link.Font().SetColor(clBlue);
    link.SetAutoSize(true);
    link.Cursor = crHandPoint;
    // In the middle of the page, whatever its size.
    link.SetBounds((kSize.cx - link.GetWidth()) / 2, (kSize.cy - link.GetHeight()) / 2, link.GetWidth(),
                   link.GetHeight());
    link.SetAnchors({});
}

}  // namespace kv
