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

/// What the system holds for the process: the blocks in use on the heap of the C run-time, which also serves
/// `new` and the memory manager, and the kernel's handles. The first use of a feature may fill a cache, so
/// only compare what the same work leaves behind a second time.
struct TProcessUse {
    int HeapBlocks;
    long long HeapBytes;
    int KernelHandles;
    bool operator==(const TProcessUse&) const = default;
};

void PrintTo(const TProcessUse& use, std::ostream* out);

TProcessUse TakeProcessUse();

}  // namespace kv
