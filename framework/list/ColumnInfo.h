#pragma once

#include <array>
#include <cstdint>

#include "platform/forms/Types.h"
#include "platform/rtl/Text.h"

namespace kv {

/// One column of a list's constant column table:
///
///     inline constexpr TVSTColumnInfo kColumns[] = {
///         {.Width = 25, .Alignment = taCenter, .Fixed = true},
///         {.Text = "编码", .Width = 100},
///     };
struct TVSTColumnInfo {
    /// Blanks at its ends are shown.
    StringView Text = "";
    int Width = 0;
    int ImageIndex = 0;
    TAlignment Alignment = taLeftJustify;
    bool Visible = true;
    int MinWidth = 0;
    int Tag = -1;
    /// A fixed column does not scroll sideways.
    bool Fixed = false;
    std::array<std::uint8_t, 100> Reserved{};
};

}  // namespace kv
