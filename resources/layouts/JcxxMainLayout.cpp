#include "resources/layouts/JcxxMainLayout.h"

namespace kv {
namespace {

constexpr TSize kSize{1094, 655};
constexpr int kMargin = 25;
constexpr int kBandHeight = 110;
/// Its right edge at the middle, where the view keeps it.
constexpr TRect kTitleBounds = Bounds(kSize.cx / 2 - 130, 24, 130, 25);
constexpr int kTabTop = 74;
constexpr int kTabFontHeight = -16;
constexpr int kLineTop = 82;
/// Under the first tab, until the view has measured that.
constexpr TRect kFirstBarBounds = Bounds(52, 103, 158, 2);
constexpr int kPageTop = 21;
constexpr int kLineBottom = 108;
/// Enough to reach across any screen.
constexpr int kLineBlanks = 1000;

void AddTab(const LayoutKit& band, Named<TXPTillerLabel> named, const String& caption, int left) {
    auto& tab = LayoutKit::Name(named, band.Label(caption, Bounds(left, kTabTop, 0, 0)));
    tab.Font().SetHeight(kTabFontHeight);
    tab.Font().SetColor(clBlack);
    tab.SetAutoSize(true);
    tab.Cursor = crHandPoint;
}

}  // namespace

void TJcxxMainLayout::Build(TForm& form) {
    const LayoutKit kit = LayoutKit::Form(form, "frmJcxxMain", "基础信息主窗体", kSize, kViewColor);
    const LayoutKit band = kit.In(kit.Dock(KV_NAMED(pnlTop), alTop, kBandHeight));
    TFont& title =
        LayoutKit::Name(KV_NAMED(XPTillerLabel1), band.Label("基础设置", kTitleBounds, taCenter)).Font();
    title.SetName("黑体");
    title.SetHeight(-24);
    title.SetColor(clBlack);
    BuildTabs(band);

    kit.In(kit.Dock(KV_NAMED(pnlClient), alClient))
        .Add(KV_NAMED(pnlMain), {kMargin, kPageTop, kSize.cx - kMargin, kSize.cy - kBandHeight - kMargin});
    pnlMain->SetColor(clWhite);
    pnlMain->SetAnchors(kFullSize);
}

void TJcxxMainLayout::BuildTabs(const LayoutKit& band) {
    LayoutKit::Name(KV_NAMED(lbLine), band.Label(String(kLineBlanks, ' '),
                                                 {kMargin, kLineTop, kSize.cx - kMargin, kLineBottom}));
    lbLine->Font().SetHeight(-19);
    lbLine->Font().SetColor(clSilver);
    lbLine->Font().SetStyle({fsUnderline});
    lbLine->SetAnchors(kFullWidth);

    AddTab(band, KV_NAMED(lbSoftSet), "防伪税控软件设置", 67);
    AddTab(band, KV_NAMED(lbSsFlbm), "税收分类编码", 263);
    AddTab(band, KV_NAMED(lbQdSet), "清单设置", 422);
    AddTab(band, KV_NAMED(lbQyxx), "企业信息维护", 545);
    AddTab(band, KV_NAMED(lbCYXX), "发票常用信息设置", 692);
    AddTab(band, KV_NAMED(lbSmkpsz), "扫码开票设置", 866);
    lbSoftSet->Font().SetColor(kHouseBlue);
    lbSmkpsz->Hide();
    band.Add(KV_NAMED(pnlUnLine), kFirstBarBounds).SetColor(kHouseBlue);
}

}  // namespace kv
