#include "resources/layouts/CustomerInfoManageLayout.h"

namespace kv {
namespace {

constexpr int kRightAreaWidth = 359;
constexpr int kSearchBoxWidth = 223;

}  // namespace

void TCustomerInfoManageLayout::Build(TForm& form) {
    const LayoutKit sheet = BuildSheet(form, "frmCustomerInfoManage", "客户信息", "客户信息");
    BuildTools(sheet, {{KV_NAMED(btnSynKPJKH), "同步开票机"}});
    BuildRightArea(sheet, kRightAreaWidth, KV_NAMED(btnExportKH));
    BuildSearch(sheet, "", KV_NAMED(edtKHXX), kSearchBoxWidth);
    BuildList(sheet, KV_NAMED(vstCustomerInfo));
}

}  // namespace kv
