#pragma once

#include "resources/columns/BoundColumn.h"

namespace kv {

// The columns whose text is not the field's own.
inline constexpr int kTaxIncludedPriceColumn = 7;
inline constexpr int kPreferenceColumn = 10;

inline constexpr TBoundColumn kGoodsColumns[] = {
    {{.Width = 25, .Alignment = taCenter, .Fixed = true}},
    {{.Text = "       编码", .Width = 100}, "SPBM", skText},
    {{.Text = "                     名称", .Width = 200}, "SPMC", skText},
    {{.Text = "   税率", .Width = 60}, "SLV", skNumber},
    {{.Text = "     规格型号", .Width = 100}, "GGXH", skText},
    {{.Text = "   单位", .Width = 60}, "JLDW", skText},
    {{.Text = "单价", .Width = 80, .Alignment = taRightJustify}, "DJ", skNumber},
    // Sorted by the unit price, whether that includes the tax or not.
    {{.Text = "       含税单价", .Width = 120, .Alignment = taRightJustify}, "", skNumber, "DJ"},
    {{.Text = "    税收分类编码", .Width = 120}, "SSFLBM", skText},
    {{.Text = "    税收分类名称", .Width = 120}, "SSFLMC", skText},
    {{.Text = "   享受优惠政策", .Width = 100}, "XSYHZC", skText},
    {{.Text = "    优惠类型", .Width = 100}, "YHZCDM", skText},
    {{.Text = "                           备注", .Width = 250}, "BZ", skText},
};

}  // namespace kv
