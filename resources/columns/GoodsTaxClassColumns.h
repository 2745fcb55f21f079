#pragma once

#include "resources/columns/BoundColumn.h"

namespace kv {

// The columns of the picker that the goods dialogs choose a tax classification in, which show no field.
inline constexpr int kCodeLengthColumn = 2;
inline constexpr int kPreferenceFlagColumn = 6;

inline constexpr TBoundColumn kGoodsTaxClassColumns[] = {
    {{.Width = 0, .Alignment = taCenter, .Visible = false, .Fixed = true}},
    {{.Text = "编码", .Width = 100}, "SPBM", skText},
    {{.Text = "编码长度", .Width = 65}, "", skLength, "SPBM"},
    {{.Text = "名称", .Width = 120}, "SPMC", skText},
    {{.Text = "说明", .Width = 100}, "SM", skText},
    {{.Text = "税率", .Width = 76}, "ZZSSL", skNumber},
    {{.Text = "是否享受优惠政策", .Width = 120}},
    {{.Text = "关键字", .Width = 250}, "GJZ", skText},
    {{.Text = "优惠政策类型", .Width = 150}, "YHSM", skText},
};

}  // namespace kv
