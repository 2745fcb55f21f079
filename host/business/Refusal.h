#pragma once

#include "platform/rtl/Text.h"

namespace kv::host {

/// Throws the `KVMsgException` by which the business layer tells the user why it could not do something.
[[noreturn]] void Refuse(const String& reason);

}  // namespace kv::host
