#pragma once

#include "platform/forms/Color.h"
#include "platform/rtl/Component.h"

namespace kv {

inline constexpr TColor kHouseBlue = Rgb(0x23, 0xA8, 0xF5);
inline constexpr TColor kHouseGray = Rgb(0xA0, 0xA0, 0xA0);
inline constexpr TColor kRestingFrame = Rgb(0xC5, 0xC5, 0xC5);

/// Restyles the edits, speed buttons, radio buttons and check boxes that `form` owns, whatever colours its
/// layout gave them. Only a speed button of the custom kind keeps its own.
void ApplyHouseColors(TComponent& form);

}  // namespace kv
