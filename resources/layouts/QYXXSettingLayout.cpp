#include "resources/layouts/QYXXSettingLayout.h"

#include "resources/columns/SettingColumns.h"

namespace kv {
namespace {

constexpr int kPageHeight = 491;

}  // namespace

void TQYXXSettingLayout::Build(TForm& form) {
    const LayoutKit kit = BuildPage(form, "frmQYXXSetting", kPageHeight);
    BuildSection(kit, "企业信息");
    AddList(kit, KV_NAMED(VST_BillTypeInfo), Bounds(kMargin, 70, 729, 353), kAccountColumns, kRowHeight);
    BuildSaveButton(kit);
}

}  // namespace kv
