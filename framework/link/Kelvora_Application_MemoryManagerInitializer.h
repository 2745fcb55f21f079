#pragma once

#include "platform/rtl/Text.h"

namespace kv {

/// True for a file name that ends in "bpl", in any case.
bool IsPackageFile(StringView name);
bool IsPackageLoaded();

/// Takes over the host's allocator, unless the run-time package already has one that somebody else chose.
void InstallHostMemoryManager();
/// Puts back the one that it replaced, if any.
void RestoreMemoryManager();

}  // namespace kv
