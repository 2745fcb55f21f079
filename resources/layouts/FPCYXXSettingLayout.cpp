#include "resources/layouts/FPCYXXSettingLayout.h"

#include "resources/columns/SettingColumns.h"

namespace kv {
namespace {

constexpr int kPageHeight = 491;
constexpr int kRowHeight = 35;
constexpr int kMaxDetailLength = 100;
constexpr int kFieldLeft = 112;
constexpr int kFieldRight = 740;

constexpr TRect Row(int top, int left, int right) {
    return {left, top, right, top + kFieldHeight};
}

}  // namespace

void TFPCYXXSettingLayout::Build(TForm& form) {
    const LayoutKit kit = BuildPage(form, "frmFPCYXXSetting", kPageHeight);

    BuildSection(kit, "开票企业信息");
    kit.Field("企业名称：", KV_NAMED(XPTEdt_NSRMC), Row(64, kFieldLeft, 382), fnRequired);
    kit.Field("税号：", KV_NAMED(XPTEdt_NSRSBH), Row(64, 504, kFieldRight), fnRequired);
    for (TXPTilerEditEx* edit : {XPTEdt_NSRMC, XPTEdt_NSRSBH}) {
        edit->SetReadOnly(true);
        edit->SetEnabled(false);
    }
    kit.Field("地址电话：", KV_NAMED(XPTEdt_DZDH), Row(102, kFieldLeft, 382));
    kit.Field("开户行及帐号：", KV_NAMED(XPTEdt_KHHJZH), Row(102, 504, kFieldRight));
    for (TXPTilerEditEx* edit : {XPTEdt_DZDH, XPTEdt_KHHJZH}) edit->SetMaxLength(kMaxDetailLength);

    BuildSection(kit, "开票人员信息", 140);
    kit.Field("开票人：", KV_NAMED(XPTEdt_KPR), Row(190, kFieldLeft, 262), fnRequired);
    kit.Field("收款人：", KV_NAMED(XPTEdt_SKR), Row(190, 351, 501));
    kit.Field("复核人：", KV_NAMED(XPTEdt_FHR), Row(190, 590, kFieldRight));

    BuildSection(kit, "票种及限额设置", 228);
    AddList(kit, KV_NAMED(VST_BillTypeInfo), Bounds(kFieldLeft, 280, 363, 145), kBillTypeColumns, kRowHeight);
    const TRect note = Row(430, kFieldLeft, kFieldLeft);
    const int noteLeft = kit.RequiredMark(note).BoundsRect().Right;
    kit.Label("单张开票限额设置为0时，不限制开票金额。", Row(note.Top, noteLeft, kFieldRight));
    BuildSaveButton(kit);
}

}  // namespace kv
