#include "resources/layouts/KPJSettingLayout.h"

namespace kv {
namespace {

constexpr int kPageHeight = 497;
constexpr int kIconSize = 22;

constexpr TRect Row(int index) {
    return Bounds(220, 80 + 46 * index, 420, kFieldHeight);
}

/// Puts a picture inside the right end of an edit.
void AddIcon(const LayoutKit& kit, TXPTilerEditEx& edit, LayoutKit::ButtonName named, StringView picture) {
    constexpr int kInset = (kFieldHeight - kIconSize) / 2;
    const TRect field = edit.BoundsRect();
    auto& icon = kit.PictureButton(
        named, picture, Bounds(field.Right - kInset - kIconSize, field.Top + kInset, kIconSize, kIconSize));
    icon.TabStop = false;
    icon.Cursor = crDefault;
    edit.SetTextRightSpace(kFieldHeight);
}

}  // namespace

void TKPJSettingLayout::Build(TForm& form) {
    const LayoutKit kit = BuildPage(form, "frmKPJSetting", kPageHeight);
    BuildSection(kit, "防伪税控软件设置");

    kit.Add(KV_NAMED(XPTCBB_ThirdBillSystem), Row(0)).Hide();
    XPTCBB_ThirdBillSystem->SetStyle(csOwnerDrawFixed);
    XPTCBB_ThirdBillSystem->Items().Add("航信税控发票开票系统（金税盘版）V2.0");
    XPTCBB_ThirdBillSystem->SetItemIndex(0);

    kit.Field("防伪税控系统：", KV_NAMED(edtThridAppName), Row(0));
    kit.Field("系统路径：", KV_NAMED(edtPath), Row(1));
    kit.FlatButton(KV_NAMED(btnSelect), "选择", Bounds(Row(1).Right + 12, Row(1).Top, 68, kFieldHeight));
    for (TXPTilerEditEx* edit : {edtThridAppName, edtPath}) {
        edit->SetReadOnly(true);
        edit->TabStop = false;
    }

    kit.Field("防伪税控系统用户名：", KV_NAMED(edtUsername), Row(2), fnRequired);
    kit.Field("防伪税控系统登录密码：", KV_NAMED(edtPassword), Row(3));
    kit.RequiredMark(Row(3)).Hide();
    kit.Field("证书口令：", KV_NAMED(edtCerPassword), Row(4), fnRequired);
    LayoutKit::Name(KV_NAMED(XPTillerLabel9), kit.FieldCaption("税控盘密码：", Row(5)));
    kit.Add(KV_NAMED(edtSkpPassword), Row(5));
    LayoutKit::Name(KV_NAMED(XPTillerLabel14), kit.RequiredMark(Row(5)));
    for (TXPTilerEditEx* edit : {edtPassword, edtCerPassword, edtSkpPassword}) edit->SetPasswordChar(L'*');
    AddIcon(kit, *edtUsername, KV_NAMED(btnHelp), "USER");
    AddIcon(kit, *edtPassword, KV_NAMED(ModalSpeedButton1), "LOCK");
    AddIcon(kit, *edtCerPassword, KV_NAMED(ModalSpeedButton2), "KEY");
    AddIcon(kit, *edtSkpPassword, KV_NAMED(ModalSpeedButton3), "LOCK");

    kit.Field("税收分类编码：", KV_NAMED(chkEnableTaxClass),
              Bounds(Row(6).Left, Row(6).Top, 180, kFieldHeight));
    chkEnableTaxClass->SetCaption("是否支持税收分类编码");
    chkEnableTaxClass->SetChecked(true);
    BuildSaveButton(kit);
}

}  // namespace kv
