#include "resources/layouts/EditGoodsInfoLayout.h"

namespace kv {
namespace {

constexpr TSize kSize{746, 524};
constexpr int kMaxFieldLength = 120;
constexpr int kMaxRemarkLength = 256;
constexpr int kRemarkHeight = 46;
constexpr int kPickerSize = kFieldHeight - 2;

// Two columns of fields under each heading.
constexpr int kFieldWidth = 220;
constexpr int kFirstField = 136;
constexpr int kSecondField = 486;
constexpr int kRowPitch = 42;
constexpr int kHeadingHeight = 30;
constexpr int kHeadingGap = 14;

TRect Cell(int top, int column) {
    return Bounds(column == 0 ? kFirstField : kSecondField, top, kFieldWidth, kFieldHeight);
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
    const int right = kSize.cx - kMargin;

    int top = kTitleHeight + 10;
    kit.Section("基本信息", {kMargin, top, right, top + kHeadingHeight}, -14);
    top += kHeadingHeight + kHeadingGap;
    kit.Field("商品编码：", KV_NAMED(edtSPBM), Cell(top, 0), fnRequired);
    kit.Field("商品名称：", KV_NAMED(edtSPMC), Cell(top, 1), fnRequired);
    top += kRowPitch;
    kit.Field("规格型号：", KV_NAMED(edtGGXH), Cell(top, 0));
    kit.Field("计量单位：", KV_NAMED(edtJLDW), Cell(top, 1));
    top += kRowPitch;
    kit.Field("单价：", KV_NAMED(edtDJ), Cell(top, 0));
    CheckBox(kit, KV_NAMED(chkHSJBZ), "含税价标志", Cell(top, 1));
    top += kRowPitch;
    kit.Field("备注：", KV_NAMED(mmoBZ), {kFirstField, top, kSecondField + kFieldWidth, top + kRemarkHeight})
        .SetMaxLength(kMaxRemarkLength);
    top += kRemarkHeight + 12;

    kit.Section("涉税信息", {kMargin, top, right, top + kHeadingHeight}, -14);
    top += kHeadingHeight + kHeadingGap;
    const TRect code = Cell(top, 0);
    kit.Field("税收分类编码：", KV_NAMED(edtSSFLBM), code).SetReadOnly(true);
    edtSSFLBM->SetTextRightSpace(kPickerSize + 2);
    kit.PictureButton(KV_NAMED(btnHelp), "ELLIPSIS",
                      Bounds(code.Right - 1 - kPickerSize, code.Top + 1, kPickerSize, kPickerSize));
    kit.Field("税收分类名称：", KV_NAMED(edtSSFLMC), Cell(top, 1)).SetEnabled(false);
    top += kRowPitch;
    CheckBox(kit, KV_NAMED(chkXSYHZC), "享受优惠政策", Cell(top, 0));
    kit.Field("优惠类型：", KV_NAMED(cbbYHLX), Cell(top, 1)).SetEnabled(false);
    top += kRowPitch;
    kit.Field("税率：", KV_NAMED(cbbTaxRate), Cell(top, 0), fnRequired);
    LayoutKit::Name(KV_NAMED(lblMSLX), kit.FieldCaption("免税类型：", Cell(top, 1))).SetVisible(false);
    kit.Add(KV_NAMED(cbbMSLX), Cell(top, 1)).SetVisible(false);

    for (TXPTilerEditEx* edit : {edtSPBM, edtSPMC, edtGGXH, edtJLDW, edtDJ, edtSSFLBM, edtSSFLMC})
        edit->SetMaxLength(kMaxFieldLength);

    BuildButtons(kit, KV_NAMED(btnSave), "保存", KV_NAMED(btnClose));
    for (TModalSpeedButton* button : {btnSave, btnClose}) button->Font().SetStyle({fsBold});
}

}  // namespace kv
