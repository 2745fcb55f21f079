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

/// The blocks in use on the heap of the C run-time, which also serves `new` and the memory manager. The first
/// use of a feature may fill a cache, so only compare what the same work leaves behind a second time.
struct THeapUse {
    int Blocks;
    long long Bytes;
    bool operator==(const THeapUse&) const = default;
};

void PrintTo(const THeapUse& use, std::ostream* out);

THeapUse TakeHeapUse();

}  // namespace kv
