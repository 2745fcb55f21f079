/*
 * Takes two kinds of snapshot that compare by value: one of live objects, wrapped handles and the
 * thread's windows, the other of the run-time heap and the process's kernel handles. Both handle
 * the waiting messages first, so that queued work does not count as left behind.
 */
#include "tests/support/Census.h"

// The system headers below need the Windows API declared first.
#include "platform/rtl/Windows.h"

#include <malloc.h>
#include <wininet.h>
#include <winternl.h>

#include <vector>

#include "tests/support/Desktop.h"

namespace kv {
namespace {

BOOL CALLBACK CountWindow(HWND, LPARAM count) {
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

/// A top-level window and all that lie inside it, at any depth.
BOOL CALLBACK CountTopWindow(HWND window, LPARAM count) {
    // The system already descends to grandchildren, so `CountWindow` need not recurse. A window
    // with two children, one of which holds another, adds 3 + 1 = 4.
    EnumChildWindows(window, CountWindow, count);
    return CountWindow(window, count);
}

constexpr NTSTATUS kBufferTooSmall = static_cast<NTSTATUS>(0xC0000004L);

/// Asks the kernel for the handles of every process; GetProcessHandleCount answers 0 under Wine.
int CountKernelHandles() {
    using TQuery = NTSTATUS(NTAPI*)(SYSTEM_INFORMATION_CLASS, PVOID, ULONG, PULONG);
    static const auto query = reinterpret_cast<TQuery>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQuerySystemInformation")));
    std::vector<char> buffer(1 << 16);
    NTSTATUS status;
    // The size of the list is not known beforehand, so the buffer doubles from 65536 bytes to
    // 131072 and on until the answer fits.
    while ((status = query(SystemHandleInformation, buffer.data(), static_cast<ULONG>(buffer.size()),
                           nullptr)) == kBufferTooSmall)
        buffer.resize(buffer.size() * 2);
    if (status < 0) ADD_FAILURE() << "The kernel lists no handles: " << std::hex << status;
    const auto& list = *reinterpret_cast<const SYSTEM_HANDLE_INFORMATION*>(buffer.data());
    int count = 0;
    for (ULONG entry = 0; entry < list.Count; ++entry)
        count += list.Handle[entry].OwnerPid == GetCurrentProcessId();
    return count;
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

void PrintTo(const TProcessUse& use, std::ostream* out) {
    *out << use.HeapBytes << " bytes in " << use.HeapBlocks << " blocks, " << use.KernelHandles
         << " kernel handles";
}

TProcessUse TakeProcessUse() {
    Pump();
    TProcessUse use{};
    _HEAPINFO entry{};
    // A zeroed entry starts the walk at the first block, and each call moves it on to the next.
    // Free blocks are passed over.
    while (_heapwalk(&entry) == _HEAPOK) {
        if (entry._useflag != _USEDENTRY) continue;
        ++use.HeapBlocks;
        use.HeapBytes += static_cast<long long>(entry._size);
    }
    use.KernelHandles = CountKernelHandles();
    return use;
}

TProcessUse TakeProcessUseBackAt(const TProcessUse& expected) {
    TProcessUse use{};
    // The last measurement stays in `use`, so after a timeout the caller still gets the real
    // figures to compare.
    WaitUntil([&] { return (use = TakeProcessUse()) == expected; });
    return use;
}

void OpenUrlCache(const String& address) {
    DWORD size = 0;
    // Only the lookup matters; its result is ignored.
    GetUrlCacheEntryInfoW(ToWide(address).c_str(), nullptr, &size);
}

void BorrowControlCanvas() {
    const Owned<TForm> form = Make<TForm>();
    form->Canvas().Handle();
}

}  // namespace kv
