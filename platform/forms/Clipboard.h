#pragma once

#include "platform/rtl/Text.h"

namespace kv {

/// Empty when the clipboard holds no text or another program has it open.
WideString ClipboardText();

}  // namespace kv
