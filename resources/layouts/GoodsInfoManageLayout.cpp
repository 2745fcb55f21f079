#include "resources/layouts/GoodsInfoManageLayout.h"

namespace kv {
namespace {

constexpr int kRightAreaWidth = 337;
constexpr int kSearchBoxWidth = 160;

}  // namespace

void TGoodsInfoManageLayout::Build(TForm& form) {
    const LayoutKit sheet = BuildSheet(form, "Frm_GoodsInfoManage", "商品资料管理", "商品维护");
    BuildTools(sheet, {{KV_NAMED(btnAutoAssignCode), "智能赋码"},
                       {KV_NAMED(btnBatchAssignCode), "批量赋码"},
                       {KV_NAMED(btnGetKPJGoodsInfo), "获取开票机商品信息"}});
    BuildRightArea(sheet, kRightAreaWidth, KV_NAMED(btnExport));
    pnlExport->SetVisible(false);
    BuildSearch(sheet, "商品：", KV_NAMED(edtSPXX), kSearchBoxWidth);
    BuildList(sheet, KV_NAMED(vstGoodsInfo));
}

}  // namespace kv
