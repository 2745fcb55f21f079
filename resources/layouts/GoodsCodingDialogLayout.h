#pragma once

#include "resources/layouts/LayoutKit.h"

namespace kv {

/// What the two coding dialogs have in common: 微软雅黑 throughout, a black title, and a list of goods and
/// their codes that reaches down to the buttons.
struct TGoodsCodingDialogLayout : TDialogLayout {
    static constexpr TSize kDesignSize{971, 536};

    TVirtualStringTree* vstGoodsCodeInfo = nullptr;

protected:
    /// Answers the kit for the contents.
    LayoutKit BuildCodingFrame(TForm& form, const String& name, const String& caption, const String& title);
    /// Puts the list at `top`, in the dialogs' lines, anchored to grow with the dialog.
    TVirtualStringTree& BuildCodeList(const LayoutKit& kit, int top);
};

}  // namespace kv
