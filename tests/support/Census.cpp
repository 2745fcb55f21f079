#include "tests/support/Census.h"

#include <malloc.h>

#include "tests/support/Desktop.h"

namespace kv {
namespace {

BOOL CALLBACK CountWindow(HWND, LPARAM count) {
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

/// A top-level window and all that lie inside it, at any depth.
BOOL CALLBACK CountTopWindow(HWND window, LPARAM count) {
    EnumChildWindows(window, CountWindow, count);
    return CountWindow(window, count);
}

}  // namespace

void PrintTo(const TCensus& census, std::ostream* out) {
    *out << census.Objects << " objects, " << census.Handles << " handles, " << census.Windows << " windows";
}

TCensus TakeCensus() {
    Pump();
    int windows = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountTopWindow, reinterpret_cast<LPARAM>(&windows));
    return {TObject::LiveCount(), LiveHandleCount(), windows};
}

void PrintTo(const THeapUse& use, std::ostream* out) {
    *out << use.Bytes << " bytes in " << use.Blocks << " blocks";
}

THeapUse TakeHeapUse() {
    Pump();
    THeapUse use{};
    _HEAPINFO entry{};
    while (_heapwalk(&entry) == _HEAPOK) {
        if (entry._useflag != _USEDENTRY) continue;
        ++use.Blocks;
        use.Bytes += static_cast<long long>(entry._size);
    }
    return use;
}

}  // namespace kv
