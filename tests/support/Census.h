#pragma once

#include <ostream>

#include "platform/rtl/Text.h"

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

/// The process's use once it is back at `expected`, or when the tests' patience runs out (a failure). The
/// system's own threads, such as those that fetched a page, may still be ending their work for a moment after
/// the code that gave it to them has gone.
TProcessUse TakeProcessUseBackAt(const TProcessUse& expected);

/// The system's HTTP layer opens its cache the first time that a download needs it, on a thread of its own
/// and at a moment that depends on the load of the machine. Asking the cache for a page opens it at once, so
/// that work which downloads finds it open from its first round.
void OpenUrlCache(const String& address);

/// A control's canvas that is drawn on outside painting borrows a device context, which it keeps on a list of
/// the process until the message in hand is done. The list keeps its room once made. A view's shadow first
/// borrows when it copies the picture of its form, a moment after the form shows, so on a busy machine that
/// may first happen in a later round. Borrowing once beforehand makes the room at once.
void BorrowControlCanvas();

}  // namespace kv
