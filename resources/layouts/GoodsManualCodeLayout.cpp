#include "resources/layouts/GoodsManualCodeLayout.h"

namespace kv {
namespace {

constexpr int kMaxInputLength = 120;
constexpr int kGap = 12;
constexpr int kQueryTop = TDialogLayout::kTitleHeight + kGap;
constexpr int kQueryHeight = 33;

}  // namespace

void TGoodsManualCodeLayout::Build(TForm& form) {
    const LayoutKit kit = BuildCodingFrame(form, "Frm_GoodsManualCode", "手动赋码", "手动赋码");

    kit.Add(KV_NAMED(edtInput), Bounds(kMargin, kQueryTop, 200, kQueryHeight)).SetMaxLength(kMaxInputLength);
    kit.MainButton(KV_NAMED(btnQuery), "查询", Bounds(kMargin + 200 + kGap, kQueryTop, 52, kQueryHeight));

    const int listTop = kQueryTop + kQueryHeight + kGap;
    BuildCodeList(kit, listTop);
    vstGoodsCodeInfo->SetDefaultNodeHeight(22);
    vstGoodsCodeInfo->Header().SetHeight(25);

    BuildButtons(kit, KV_NAMED(btnConfirm), "确定", KV_NAMED(btnCancel));
}

}  // namespace kv
