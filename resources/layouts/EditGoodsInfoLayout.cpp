#include "resources/layouts/EditGoodsInfoLayout.h"

namespace kv {
namespace {

constexpr TSize kSize{746, 524};
constexpr int kRemarkHeight = 46;
constexpr int kSectionGap = 12;
constexpr int kPickerSize = kFieldHeight - 2;
constexpr int kFieldWidth = 220;

TRect Cell(int top, int column) {
    return Bounds(column == 0 ? TDialogLayout::kFirstField : TDialogLayout::kSecondField, top, kFieldWidth,
                  kFieldHeight);
}

/// A check box in a field's place, with its caption to its right.
TXPTillerCheckBox& CheckBox(const LayoutKit& kit, Named<TXPTillerCheckBox> named, const String& caption,
                            TRect cell) {
    auto& box = kit.Add(named, cell);
    box.SetCaption(caption);
    return box;
}

}  // namespace

void TEditGoodsInfoLayout::Build(TForm& form) {
    const LayoutKit kit = BuildFrame(form, "Frm_EditGoodsInfo", "新增商品信息", "商品资料编辑", kSize);
    int top = BuildSection(kit, "基本信息", kFirstHeadingTop, kSize.cx);
    kit.Field("商品编码：", KV_NAMED(edtSPBM), Cell(top, 0), fnRequired);
    kit.Field("商品名称：", KV_NAMED(edtSPMC), Cell(top, 1), fnRequired);
    top += kFieldRowPitch;
    kit.Field("规格型号：", KV_NAMED(edtGGXH), Cell(top, 0));
    kit.Field("计量单位：", KV_NAMED(edtJLDW), Cell(top, 1));
    top += kFieldRowPitch;
    kit.Field("单价：", KV_NAMED(edtDJ), Cell(top, 0));
    CheckBox(kit, KV_NAMED(chkHSJBZ), "含税价标志", Cell(top, 1));
    top += kFieldRowPitch;
    kit.Field("备注：", KV_NAMED(mmoBZ), {kFirstField, top, kSecondField + kFieldWidth, top + kRemarkHeight})
        .SetMaxLength(kMaxRemarkLength);
    top = BuildSection(kit, "涉税信息", top + kRemarkHeight + kSectionGap, kSize.cx);
    const TRect code = Cell(top, 0);
    kit.Field("税收分类编码：", KV_NAMED(edtSSFLBM), code).SetReadOnly(true);
    edtSSFLBM->SetTextRightSpace(kPickerSize + 2);
    kit.PictureButton(KV_NAMED(btnHelp), "ELLIPSIS",
                      Bounds(code.Right - 1 - kPickerSize, code.Top + 1, kPickerSize, kPickerSize));
    kit.Field("税收分类名称：", KV_NAMED(edtSSFLMC), Cell(top, 1)).SetEnabled(false);
    top += kFieldRowPitch;
    CheckBox(kit, KV_NAMED(chkXSYHZC), "享受优惠政策", Cell(top, 0));
    kit.Field("优惠类型：", KV_NAMED(cbbYHLX), Cell(top, 1)).SetEnabled(false);
    top += kFieldRowPitch;
    kit.Field("税率：", KV_NAMED(cbbTaxRate), Cell(top, 0), fnRequired);
    LayoutKit::Name(KV_NAMED(lblMSLX), kit.FieldCaption("免税类型：", Cell(top, 1))).SetVisible(false);
    kit.Add(KV_NAMED(cbbMSLX), Cell(top, 1)).SetVisible(false);

    for (TXPTilerEditEx* edit : {edtSPBM, edtSPMC, edtGGXH, edtJLDW, edtDJ, edtSSFLBM, edtSSFLMC})
        edit->SetMaxLength(kMaxFieldLength);

    BuildButtons(kit, KV_NAMED(btnSave), "保存", KV_NAMED(btnClose));
    for (TModalSpeedButton* button : {btnSave, btnClose}) button->Font().SetStyle({fsBold});
}

}  // namespace kv
