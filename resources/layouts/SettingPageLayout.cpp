#include "resources/layouts/SettingPageLayout.h"

#include "framework/list/f_doohckey.h"

namespace kv {

LayoutKit TSettingPageLayout::BuildPage(TForm& form, const String& name, int height) {
    form.Font().SetHeight(kFieldFontHeight);
    return LayoutKit::Form(form, name, name, {kPageWidth, height});
}

void TSettingPageLayout::BuildSection(const LayoutKit& kit, const String& caption, int top) {
    kit.Section(caption, {kMargin, top, kPageWidth - kMargin, top + kSectionHeight}, kSectionFontHeight);
}

void TSettingPageLayout::AddList(const LayoutKit& kit, Named<TVirtualStringTree> named, TRect bounds,
                                 std::span<const TVSTColumnInfo> columns, int rowHeight) {
    auto& list = kit.Add(named, bounds);
    TDoohckeyMgr::LoadColumns(&list, columns);
    list.Header().SetHeight(kListHeaderHeight);
    list.Header().Font().SetHeight(kFieldFontHeight);
    list.Header().Background = kViewColor;
    list.SetDefaultNodeHeight(rowHeight);
    list.TreeOptions.SelectionOptions.Include(toMultiSelect);
    list.TreeOptions.PaintOptions.Include(toHideFocusRect);
    list.ScrollBarOptions.ScrollBars = ssVertical;
    list.Colors.BorderColor = kSheetBorder;
    list.Colors.GridLineColor = kBandLine;
    list.Colors.UnfocusedSelectionColor = kSelectionColor;
}

void TSettingPageLayout::BuildSaveButton(const LayoutKit& kit) {
    constexpr int kWidth = 80;
    constexpr int kTop = 15;
    kit.FlatButton(KV_NAMED(btnSave), "保存",
                   Bounds(kPageWidth - kMargin - kWidth, kTop, kWidth, kFieldHeight))
        .SetAnchors(kTopRight);
}

}  // namespace kv
