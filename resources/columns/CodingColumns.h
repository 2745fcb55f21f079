#pragma once

#include "resources/columns/BoundColumn.h"

// The lists of tax classification codes, and of the goods that are coded with them.

namespace kv {

/// Computed from the code.
inline constexpr int kCodeLengthColumn = 2;

inline constexpr TBoundColumn kTaxClassColumns[] = {
    {{.Width = 0, .Alignment = taCenter, .Visible = false, .Fixed = true}},
    {{.Text = "编码", .Width = 140, .Fixed = true}, "SPBM", skText},
    {{.Text = "编码长度", .Width = 60, .Fixed = true}, "", skLength, "SPBM"},
    {{.Text = "名称", .Width = 120, .Fixed = true}, "SPMC", skText},
    {{.Text = "说明", .Width = 110}, "SM", skText},
    {{.Text = "税率", .Width = 55}, "ZZSSL", skRoundedNumber},
    {{.Text = "是否享受优惠政策", .Width = 110}, "SFXSYHZC", skText},
    {{.Text = "优惠类型", .Width = 95}, "YHSM", skText},
    {{.Text = "关键字", .Width = 175}, "GJZ", skText},
    {{.Text = "汇总项", .Width = 50}, "HZX", skText},
    {{.Text = "上级商品编码", .Width = 90}, "PID", skText},
    {{.Text = "可用状态", .Width = 80}, "KYZT", skText},
};

/// Shows 是 or 否 for the flag.
inline constexpr int kManualPreferenceColumn = 5;

/// The dialog's list is not sorted.
inline constexpr TBoundColumn kManualCodeColumns[] = {
    {{.Width = 35, .Alignment = taCenter, .Visible = false, .Fixed = true}},
    {{.Text = "编码", .Width = 150}, "SPFLBM"},
    {{.Text = "名称", .Width = 150}, "SPFLMC"},
    {{.Text = "说明", .Width = 200}, "SM"},
    {{.Text = "税率", .Width = 80}, "SLV"},
    {{.Text = "是否享受优惠政策", .Width = 120}, "XSYHBZ"},
    {{.Text = "优惠政策类型", .Width = 100}, "YHZCLX"},
    {{.Text = "关键字", .Width = 200}, "GJZ"},
};

enum TSuggestionColumn { scCheck, scGoodsName, scClassName, scClassCode, scCategory, scMatchState };

inline constexpr TVSTColumnInfo kSuggestionColumns[] = {
    {.Width = 35, .Alignment = taCenter, .Fixed = true}, {.Text = "         商品名称", .Width = 150},
    {.Text = "         税收分类名称", .Width = 150},     {.Text = "         税收分类编码", .Width = 150},
    {.Text = "         税收分类类别", .Width = 200},     {.Text = "         匹配情况", .Width = 242},
};

}  // namespace kv
