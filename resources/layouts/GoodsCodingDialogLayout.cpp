#include "resources/layouts/GoodsCodingDialogLayout.h"

namespace kv {

LayoutKit TGoodsCodingDialogLayout::BuildCodingFrame(TForm& form, const String& name, const String& caption,
                                                     const String& title) {
    const LayoutKit kit = BuildFrame(form, name, caption, title, kDesignSize);
    form.Font().SetName("微软雅黑");
    form.Font().SetHeight(-12);
    lblTitle->Font().SetColor(clBlack);
    return kit;
}

TVirtualStringTree& TGoodsCodingDialogLayout::BuildCodeList(const LayoutKit& kit, int top) {
    // Clear of the line over the button band.
    constexpr int kBandGap = 2;
    kit.Add(KV_NAMED(vstGoodsCodeInfo),
            {kMargin, top, kDesignSize.cx - kMargin, kDesignSize.cy - kButtonBandHeight - kBandGap})
        .SetAnchors(kFullSize);
    vstGoodsCodeInfo->Colors.BorderColor = kSheetBorder;
    vstGoodsCodeInfo->Colors.GridLineColor = kBandLine;
    return *vstGoodsCodeInfo;
}

}  // namespace kv
