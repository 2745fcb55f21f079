#pragma once

#include "platform/rtl/Text.h"

namespace kv {

/// The full file name of the library, or program, that this code is linked into.
String ModuleFileName();

/// Lets pictures load PNG files, unless the host or another module has seen to that already.
void RegisterPngFormat();
/// Takes back only what this module registered.
void UnregisterPngFormat();

}  // namespace kv
