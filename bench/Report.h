#pragma once

#include "platform/rtl/Text.h"

// Every benchmark prints one line a figure, "name ratio limit", for scripts to read; the times behind the
// figure go to the error output, for people.

namespace kv {

/// Prints the figure, and tells whether it is within its limit.
bool Report(const char* name, double ratio, double limit, const String& detail);

}  // namespace kv
