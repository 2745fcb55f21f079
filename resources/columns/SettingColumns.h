#pragma once

#include "framework/list/ColumnInfo.h"

namespace kv {

enum TBillTypeColumn { btcName, btcLimit };

inline constexpr TVSTColumnInfo kBillTypeColumns[] = {
    {.Text = "发票类型", .Width = 183, .Alignment = taCenter},
    {.Text = "开票限额              ", .Width = 178, .Alignment = taRightJustify},
};

enum TAccountColumn { acName, acNsrsbh, acPointName, acMachine };

inline constexpr TVSTColumnInfo kAccountColumns[] = {
    {.Text = "企业名称", .Width = 250, .Alignment = taCenter},
    {.Text = "企业税号", .Width = 180, .Alignment = taCenter},
    {.Text = "                当前开票点名称", .Width = 200},
    {.Text = "     开票机号", .Width = 97},
};

}  // namespace kv
