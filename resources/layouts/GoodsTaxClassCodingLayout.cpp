#include "resources/layouts/GoodsTaxClassCodingLayout.h"

namespace kv {
namespace {

constexpr TSize kDesignSize{1107, 674};
/// The white sheet leaves this much of the page free on each side.
constexpr TRect kSheetInset{25, 15, 26, 53};
constexpr int kTitleHeight = 54;
constexpr int kQueryHeight = 50;
constexpr int kGap = 20;
constexpr TSize kButton{69, 27};

/// A field of the query row, after a caption of this width.
TRect QueryField(int& left, int captionWidth, int width) {
    const TRect bounds = Bounds(left + captionWidth, (kQueryHeight - kFieldHeight) / 2, width, kFieldHeight);
    left = bounds.Right + kGap;
    return bounds;
}

TRect QueryButton(int& left) {
    const TRect bounds = Bounds(left, (kQueryHeight - kButton.cy) / 2, kButton.cx, kButton.cy);
    left = bounds.Right + kGap / 2;
    return bounds;
}

}  // namespace

void TGoodsTaxClassCodingLayout::Build(TForm& form) {
    const LayoutKit page =
        LayoutKit::Form(form, "Frm_GoodsTaxClassCoding", "商品和服务税收分类编码", kDesignSize);
    form.Font().SetName("微软雅黑");
    form.Font().SetHeight(-12);
    const TRect sheet{kSheetInset.Left, kSheetInset.Top, kDesignSize.cx - kSheetInset.Right,
                      kDesignSize.cy - kSheetInset.Bottom};
    page.Add(KV_NAMED(pnlMain), sheet).SetAnchors(kFullSize);
    pnlMain->SetColor(clWhite);
    const LayoutKit kit = page.In(*pnlMain);

    kit.Dock(KV_NAMED(pnlTop), alTop, kTitleHeight).SetBorderColor(kBandLine);
    pnlTop->SetBorderSides({beBottom});
    pnlTop->SetColor(clWhite);
    LayoutKit::Name(KV_NAMED(lblTitle),
                    kit.In(*pnlTop).Label("商品和服务税收分类编码", {0, 0, sheet.Width(), kTitleHeight - 1}));
    lblTitle->Font().SetHeight(kTitleFontHeight);

    kit.Dock(KV_NAMED(pnlQuery), alTop, kQueryHeight).SetColor(clWhite);
    const LayoutKit row = kit.In(*pnlQuery);
    int left = 0;
    row.Field("税收分类编码：", KV_NAMED(edtSSFLBM), QueryField(left, 88, 125));
    row.Field("税收分类名称/关键字：", KV_NAMED(edtSSFLMC), QueryField(left, 126, 160));
    row.Field("汇总项：", KV_NAMED(cbbSummItems), QueryField(left, 52, 80));
    row.Field("可用状态：", KV_NAMED(cbbAvailableStatus), QueryField(left, 64, 80));
    row.MainButton(KV_NAMED(btnSeek), "查询", QueryButton(left));
    row.MainButton(KV_NAMED(btnUpdate), "更新", QueryButton(left));

    kit.Dock(KV_NAMED(vstGoodsInfo), alClient);
    vstGoodsInfo->TreeOptions.SelectionOptions.Include(toMultiSelect);
    vstGoodsInfo->SetDefaultNodeHeight(22);
    vstGoodsInfo->Header().SetHeight(25);
    vstGoodsInfo->Colors.BorderColor = kSheetBorder;
    vstGoodsInfo->Colors.GridLineColor = kBandLine;
}

}  // namespace kv
