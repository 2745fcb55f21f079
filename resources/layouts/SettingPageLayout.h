#pragma once

#include <span>

#include "framework/list/ColumnInfo.h"
#include "resources/layouts/LayoutKit.h"

namespace kv {

/// What the settings pages with a save button have in common.
struct TSettingPageLayout {
    static constexpr int kMargin = 28;
    static constexpr int kPageWidth = 784;
    static constexpr int kFieldFontHeight = -13;
    static constexpr int kSectionHeight = 38;
    static constexpr int kSectionFontHeight = -16;
    static constexpr int kListHeaderHeight = 35;

    TModalSpeedButton* btnSave = nullptr;

protected:
    static LayoutKit BuildPage(TForm& form, const String& name, int height);
    /// A heading from margin to margin. Without `top`, the one beside the save button.
    static void BuildSection(const LayoutKit& kit, const String& caption, int top = 14);
    /// A short list that the user types into.
    static void AddList(const LayoutKit& kit, Named<TVirtualStringTree> named, TRect bounds,
                        std::span<const TVSTColumnInfo> columns, int rowHeight);
    /// Comes last, as the button does in the tab order.
    void BuildSaveButton(const LayoutKit& kit);
};

}  // namespace kv
