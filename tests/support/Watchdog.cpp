#include "tests/support/Watchdog.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/rtl/Handle.h"
#include "platform/rtl/Windows.h"

namespace kv {
namespace {

constexpr std::chrono::seconds kDefaultLimit{120};
constexpr int kMaxFrames = 40;

/// Prints a place in the code as `FILE+0xOFFSET`, which scripts/wine turns into a function and a line.
[[maybe_unused]] void PrintFrame(DWORD64 imageBase, DWORD64 address) {
    std::array<char, 4 * MAX_PATH> file{};
    GetModuleFileNameA(reinterpret_cast<HMODULE>(imageBase), file.data(), file.size());
    std::printf("    at %s+0x%llx\n", file.data(), address - imageBase);
}

void PrintStack([[maybe_unused]] CONTEXT context) {
#ifdef _WIN64  // Only 64-bit code carries tables to unwind by.
    for (int frame = 0; frame < kMaxFrames && (frame == 0 || context.Rip != 0); ++frame) {
        DWORD64 imageBase = 0;
        if (auto* function = RtlLookupFunctionEntry(context.Rip, &imageBase, nullptr)) {
            // A return address may already belong to the line after the call.
            PrintFrame(imageBase, frame == 0 ? context.Rip : context.Rip - 1);
            void* handlerData = nullptr;
            DWORD64 establisher = 0;
            RtlVirtualUnwind(UNW_FLAG_NHANDLER, imageBase, context.Rip, function, &context, &handlerData,
                             &establisher, nullptr);
        } else {  // A leaf function: its return address is on top of the stack.
            context.Rip = *reinterpret_cast<DWORD64*>(context.Rsp);
            context.Rsp += sizeof(DWORD64);
        }
    }
#endif
}

void Fail(const char* what, const CONTEXT& context) {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::printf("[  FAILED  ] %s.%s %s\n", test ? test->test_suite_name() : "(no test)",
                test ? test->name() : "", what);
    std::fflush(stdout);
    PrintStack(context);
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
}

bool IsSystemCode(void* address) {
    MEMORY_BASIC_INFORMATION region{};
    std::array<wchar_t, MAX_PATH> file{};
    std::array<wchar_t, MAX_PATH> system{};
    return VirtualQuery(address, &region, sizeof region) && region.Type == MEM_IMAGE &&
           GetModuleFileNameW(static_cast<HMODULE>(region.AllocationBase), file.data(), file.size()) &&
           _wcsnicmp(file.data(), system.data(), GetWindowsDirectoryW(system.data(), system.size())) == 0;
}

LONG WINAPI OnCrash(EXCEPTION_POINTERS* fault) {
    switch (fault->ExceptionRecord->ExceptionCode) {
        case EXCEPTION_ILLEGAL_INSTRUCTION:
            Fail("ran into undefined behaviour", *fault->ContextRecord);
            break;
        case EXCEPTION_ACCESS_VIOLATION: Fail("used a bad address", *fault->ContextRecord); break;
        case EXCEPTION_INT_DIVIDE_BY_ZERO: Fail("divided by zero", *fault->ContextRecord); break;
        default: break;
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

/// Sees a fault first, because the system swallows those in window procedures and in a DLL's entry point.
/// The system's own faults count only when unhandled: it provokes some to test pointers.
LONG WINAPI OnFault(EXCEPTION_POINTERS* fault) {
    const auto& record = *fault->ExceptionRecord;
    if (record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION && IsSystemCode(record.ExceptionAddress))
        return EXCEPTION_CONTINUE_SEARCH;
    return OnCrash(fault);
}

/// The run time's filter, which turns an uncaught C++ exception into `std::terminate`.
LPTOP_LEVEL_EXCEPTION_FILTER previousFilter = nullptr;

LONG WINAPI OnUnhandled(EXCEPTION_POINTERS* fault) {
    OnCrash(fault);
    return previousFilter ? previousFilter(fault) : EXCEPTION_CONTINUE_SEARCH;
}

void OnAbort(int /*signal*/) {
    CONTEXT context{};
    RtlCaptureContext(&context);
    Fail("aborted", context);
}

/// Times each test from a thread of its own. The thread waits on an event rather than on a condition variable
/// with a stop token, whose wake-up this run time can lose: the test would then hang at its end, unwatched.
class HangListener : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo& /*test*/) override {
        ResetEvent(ended_.Get());
        watcher_ = std::thread{[tested = GetCurrentThreadId(), ended = ended_.Get()] {
            if (WaitForSingleObject(ended, LimitInMilliseconds()) == WAIT_TIMEOUT) FailAsHung(tested);
        }};
    }

    void OnTestEnd(const testing::TestInfo& /*test*/) override {
        SetEvent(ended_.Get());
        watcher_.join();
    }

private:
    static DWORD LimitInMilliseconds() {
        const char* seconds = std::getenv("KV_TEST_SECONDS");
        const std::chrono::seconds limit = seconds ? std::chrono::seconds{std::atoi(seconds)} : kDefaultLimit;
        return static_cast<DWORD>(std::chrono::milliseconds{limit}.count());
    }

    /// The thread is not suspended, as it may hold a lock that printing needs.
    static void FailAsHung(DWORD threadId) {
        CONTEXT context{};
        context.ContextFlags = CONTEXT_FULL;
        GetThreadContext(OpenThread(THREAD_GET_CONTEXT, FALSE, threadId), &context);
        Fail("did not end in time", context);
    }

    /// Made before the first test, so that the tests' count of handles does not see it.
    KernelHandle ended_{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    std::thread watcher_;
};

}  // namespace

void WatchTests() {
    AddVectoredExceptionHandler(TRUE, OnFault);
    previousFilter = SetUnhandledExceptionFilter(OnUnhandled);
    std::signal(SIGABRT, OnAbort);
    testing::UnitTest::GetInstance()->listeners().Append(new HangListener);  // GoogleTest owns it.
}

}  // namespace kv
