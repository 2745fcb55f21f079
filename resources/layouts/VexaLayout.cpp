#include "resources/layouts/VexaLayout.h"

namespace kv {
namespace {

constexpr TSize kSize{916, 538};
constexpr TColor kCoverColor = Rgb(0xF5, 0xF7, 0xFB);
constexpr TSize kLinkSize{440, 26};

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
    // In the middle of the page, whatever its size.
    const TRect middle =
        Bounds((kSize.cx - kLinkSize.cx) / 2, (kSize.cy - kLinkSize.cy) / 2, kLinkSize.cx, kLinkSize.cy);
    auto& link =
        LayoutKit::Name(KV_NAMED(XPTillerLabel3),
                        panel.In(cover).Label("点击下载岚川票夹，体验扫码开票极速之感~！", middle, taCenter));
    link.Font().SetName("宋体");
    link.Font().SetHeight(-19);
    link.Font().SetColor(clBlue);
    link.Cursor = crHandPoint;
    link.SetAnchors({});
}

}  // namespace kv
