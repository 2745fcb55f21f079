#pragma once

#include "resources/columns/BoundColumn.h"

namespace kv {

// The columns that show a second field after their own.
inline constexpr int kAddressColumn = 3;
inline constexpr int kBankColumn = 4;

inline constexpr TBoundColumn kCustomerColumns[] = {
    {{.Width = 25, .Alignment = taCenter, .Fixed = true}},
    {{.Text = "       客户名称", .Width = 250}, "KHMC", skText},
    {{.Text = "            客户税号", .Width = 150}, "KHSH", skText},
    {{.Text = "   地址电话", .Width = 300}, "LXDZ", skText},
    {{.Text = "   开户行及账号", .Width = 300}, "KHKH", skText},
    {{.Text = "                           备注", .Width = 250}, "BZ", skText},
};

}  // namespace kv
