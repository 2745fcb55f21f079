#include "resources/layouts/SelectGoodsTaxClassLayout.h"

namespace kv {
namespace {

constexpr TSize kSize{971, 536};
constexpr int kQueryAreaHeight = 56;
constexpr int kNodeHeight = 24;
constexpr int kGoodsNameWidth = 300;
// Each box stands after its caption, which ends at the box's left edge.
constexpr int kCodeLeft = 402;
constexpr int kCodeWidth = 160;
constexpr int kNameLeft = 640;
constexpr int kNameWidth = 190;
constexpr int kQueryWidth = 102;

}  // namespace

void TSelectGoodsTaxClassLayout::Build(TForm& form) {
    const LayoutKit kit = BuildFrame(form, "Frm_SelectGoodsTaxClass", "选择商品税收分类编码", {}, kSize);
    lblTitle->Font().SetColor(kTextColor);

    const LayoutKit query = kit.In(kit.Dock(KV_NAMED(pnlQueryArea), alTop, kQueryAreaHeight));
    const int top = (kQueryAreaHeight - kFieldHeight) / 2;
    LayoutKit::Name(KV_NAMED(lblCurrentGoodsName),
                    query.Label({}, Bounds(kMargin, top, kGoodsNameWidth, kFieldHeight)));
    query.Field("分类编码：", KV_NAMED(edtSSFLBM), Bounds(kCodeLeft, top, kCodeWidth, kFieldHeight));
    query.Field("分类名称：", KV_NAMED(edtSSFLMC), Bounds(kNameLeft, top, kNameWidth, kFieldHeight));
    query.MainButton(KV_NAMED(btnQuery), "查询",
                     Bounds(kSize.cx - kMargin - kQueryWidth, top, kQueryWidth, kFieldHeight));
    btnQuery->SetAnchors(kTopRight);

    const int listTop = kTitleHeight + kQueryAreaHeight;
    kit.Add(KV_NAMED(vstGoodsTaxClassInfo),
            {kMargin, listTop, kSize.cx - kMargin, kSize.cy - kButtonBandHeight});
    vstGoodsTaxClassInfo->SetAnchors(kFullSize);
    vstGoodsTaxClassInfo->SetDefaultNodeHeight(kNodeHeight);

    BuildButtons(kit, KV_NAMED(btnConfirm), "确定", KV_NAMED(btnClose));
}

}  // namespace kv
