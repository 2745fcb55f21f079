#pragma once

#include "platform/rtl/Text.h"

// Every benchmark prints one line a figure, "name ratio limit", for scripts to read; the times behind the
// figure go to the error output, for people. A figure over its limit makes the run end with status 1; a
// measurement that went wrong ends it at once with status 2.

namespace kv {

/// Prints the figure, and tells whether it is within its limit.
bool Report(const char* name, double ratio, double limit, const String& detail);

/// A measurement that did not do what it measures would give a figure that means nothing: ends the run.
void Require(bool holds, const String& what);

}  // namespace kv
