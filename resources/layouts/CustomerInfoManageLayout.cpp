#include "resources/layouts/CustomerInfoManageLayout.h"

namespace kv {

void TCustomerInfoManageLayout::Build(TForm& form) {
    const LayoutKit sheet = BuildSheet(form, "frmCustomerInfoManage", "客户信息", "客户信息");
    BuildTools(sheet, {{KV_NAMED(btnSynKPJKH), "同步开票机"}});
    BuildRightArea(sheet, 359, KV_NAMED(btnExportKH));
    BuildSearch(sheet, "", KV_NAMED(edtKHXX), 223);
    BuildList(sheet, KV_NAMED(vstCustomerInfo));
}

}  // namespace kv
