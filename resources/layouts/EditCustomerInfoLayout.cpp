#include "resources/layouts/EditCustomerInfoLayout.h"

namespace kv {
namespace {

constexpr TSize kSize{746, 374};
constexpr int kNameWidth = 240;
constexpr int kTaxNumberWidth = 220;
constexpr int kWideFieldWidth = TDialogLayout::kSecondField + kTaxNumberWidth - TDialogLayout::kFirstField;
constexpr int kRemarkHeight = 70;

}  // namespace

void TEditCustomerInfoLayout::Build(TForm& form) {
    const LayoutKit kit = BuildFrame(form, "frmEditCustomerInfo", "客户资料编辑", "客户资料编辑", kSize);

    int top = BuildSection(kit, "基本信息", kFirstHeadingTop, kSize.cx);
    kit.Field("客户名称：", KV_NAMED(edtKHMC), Bounds(kFirstField, top, kNameWidth, kFieldHeight),
              fnRequired);
    kit.Field("客户税号：", KV_NAMED(edtKHSH), Bounds(kSecondField, top, kTaxNumberWidth, kFieldHeight));
    top += kFieldRowPitch;
    kit.Field("地址电话：", KV_NAMED(edtLXDH), Bounds(kFirstField, top, kWideFieldWidth, kFieldHeight));
    top += kFieldRowPitch;
    kit.Field("开户银行及账号：", KV_NAMED(edtKHH), Bounds(kFirstField, top, kWideFieldWidth, kFieldHeight));
    top += kFieldRowPitch;
    kit.Field("备注：", KV_NAMED(mmoBZ), Bounds(kFirstField, top, kWideFieldWidth, kRemarkHeight))
        .SetMaxLength(kMaxRemarkLength);
    for (TXPTilerEditEx* edit : {edtKHMC, edtKHSH, edtLXDH, edtKHH}) edit->SetMaxLength(kMaxFieldLength);

    BuildButtons(kit, KV_NAMED(btnSave), "保存", KV_NAMED(btnClose));
    for (TModalSpeedButton* button : {btnSave, btnClose}) button->Font().SetStyle({fsBold});
}

}  // namespace kv
