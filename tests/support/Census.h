#pragma once

#include <ostream>

namespace kv {

/// What code may leave behind: live objects, the system resources of our wrappers, and the windows of the
/// calling thread, child windows included.
struct TCensus {
    int Objects, Handles, Windows;
    bool operator==(const TCensus&) const = default;
};

void PrintTo(const TCensus& census, std::ostream* out);

/// Counts, once the waiting messages are handled.
TCensus TakeCensus();

}  // namespace kv
