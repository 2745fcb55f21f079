#pragma once

#include "platform/forms/Color.h"

namespace kv {

inline constexpr TColor kHouseBlue = Rgb(0x23, 0xA8, 0xF5);
inline constexpr TColor kHouseGray = Rgb(0xA0, 0xA0, 0xA0);

}  // namespace kv
