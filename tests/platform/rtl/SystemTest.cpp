/*
 * Checks services that act on the whole process: the memory manager, the procedure for unhandled
 * exceptions, the list of loaded modules and the procedures asked before the program ends. The
 * callbacks are plain functions without captures, so they note their calls in static strings,
 * whose letters give both number and order.
 */
#include <gmock/gmock.h>

#include "platform/rtl/Exception.h"
#include "platform/rtl/Files.h"
#include "platform/rtl/Memory.h"
#include "platform/rtl/Routines.h"
#include "platform/rtl/Scope.h"
#include "platform/rtl/System.h"

namespace kv {
namespace {

TEST(Memory, GoesBackToTheManagerThatGaveIt) {
    static String calls;
    constexpr TMemoryManager kNoting{
        [](std::size_t size) { return calls += 'G', std::malloc(size); },
        [](void* block) { calls += 'F', std::free(block); },
        [](void* block, std::size_t size) { return calls += 'R', std::realloc(block, size); },
    };
    const TMemoryManager standard = GetMemoryManager();
    // Taken from the standard manager before the switch. Growing and freeing it below must still
    // go there, so only the G of the second block is noted.
    void* const early = GetMem(8);
    SetMemoryManager(kNoting);
    EXPECT_TRUE(IsMemoryManagerSet());
    char* const late = StrCopy(static_cast<char*>(GetMem(8)), "kept");
    FreeMem(ReallocMem(early, 4096));
    SetMemoryManager(standard);
    EXPECT_FALSE(IsMemoryManagerSet());
    EXPECT_EQ(calls, "G");

    // Now the reverse: the standard manager is back, but this block came from the noting one,
    // which therefore adds R and F.
    void* const grown = ReallocMem(late, 4096);
    EXPECT_STREQ(static_cast<char*>(grown), "kept");
    FreeMem(grown);
    EXPECT_EQ(calls, "GRF");
    EXPECT_THROW(GetMem(SIZE_MAX), std::bad_alloc);
}

TEST(System, PassesAnUnhandledExceptionToItsProcedure) {
    static String heard;
    // The scope puts the former procedure back when the test ends.
    const ScopedValue procedure{ExceptProc, [](const std::exception* error, void*) {
                                    heard += error ? error->what() : "?";
                                    ErrorAddr = nullptr;
                                }};
    for (const auto& error : {std::make_exception_ptr(Exception{"a"}), std::make_exception_ptr(1)}) {
        try {
            std::rethrow_exception(error);
        } catch (...) {
            // No argument is passed: the exception is the one being handled, so this call belongs
            // inside the catch block. The thrown int is no std::exception and arrives as a null
            // pointer, noted as "?".
            ReportUnhandledException();
        }
    }
    EXPECT_EQ(heard, "a?");
}

TEST(System, ListsTheLoadedModules) {
    EXPECT_THAT(LoadedModuleFiles(), testing::IsSupersetOf({ModulePathOf(nullptr),
                                                            ModulePathOf(GetModuleHandleW(L"KVrtl70.bpl"))}));
}

TEST(System, AsksTheNewestTerminateProcedureFirst) {
    static String asked;
    static bool agrees;
    AddTerminateProc([] { return asked += 'a', true; });
    AddTerminateProc([] { return asked += 'b', agrees; });
    // The newest procedure, b, refuses, and so a is not asked. The second round asks b and then a,
    // which makes "bba".
    EXPECT_FALSE(CallTerminateProcs());
    agrees = true;
    EXPECT_TRUE(CallTerminateProcs());
    EXPECT_EQ(asked, "bba");
}

}  // namespace
}  // namespace kv
