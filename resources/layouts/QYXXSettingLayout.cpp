#include "resources/layouts/QYXXSettingLayout.h"

#include "resources/columns/SettingColumns.h"

namespace kv {

void TQYXXSettingLayout::Build(TForm& form) {
    const LayoutKit kit = BuildPage(form, "frmQYXXSetting", 491);
    BuildSection(kit, "企业信息");
    AddList(kit, KV_NAMED(VST_BillTypeInfo), Bounds(kMargin, 70, 729, 353), kAccountColumns, kRowHeight);
    BuildSaveButton(kit);
}

}  // namespace kv
