#include "resources/layouts/EditCustomerInfoLayout.h"

namespace kv {
namespace {

constexpr int kMaxFieldLength = 120;
constexpr int kMaxRemarkLength = 256;

}  // namespace

void TEditCustomerInfoLayout::Build(TForm& form) {
    const LayoutKit kit = BuildFrame(form, "frmEditCustomerInfo", "客户资料编辑", "客户资料编辑", {746, 374});

    kit.Section("基本信息", {kMargin, 64, 746 - kMargin, 94}, -14);
    kit.Field("客户名称：", KV_NAMED(edtKHMC), Bounds(136, 110, 240, kFieldHeight), fnRequired);
    kit.Field("客户税号：", KV_NAMED(edtKHSH), Bounds(486, 110, 220, kFieldHeight));
    kit.Field("地址电话：", KV_NAMED(edtLXDH), Bounds(136, 152, 570, kFieldHeight));
    kit.Field("开户银行及账号：", KV_NAMED(edtKHH), Bounds(136, 194, 570, kFieldHeight));
    kit.Field("备注：", KV_NAMED(mmoBZ), Bounds(136, 236, 570, 70)).SetMaxLength(kMaxRemarkLength);
    for (TXPTilerEditEx* edit : {edtKHMC, edtKHSH, edtLXDH, edtKHH}) edit->SetMaxLength(kMaxFieldLength);

    BuildButtons(kit, KV_NAMED(btnSave), "保存", KV_NAMED(btnClose));
    for (TModalSpeedButton* button : {btnSave, btnClose}) button->Font().SetStyle({fsBold});
}

}  // namespace kv
