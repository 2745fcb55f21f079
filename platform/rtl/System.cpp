#include "platform/rtl/System.h"

#include <algorithm>
#include <cstdlib>
#include <ranges>
#include <span>

#include "platform/rtl/Files.h"
#include "platform/rtl/Handle.h"
#include "platform/rtl/Routines.h"
#include "platform/rtl/Scope.h"

#include <psapi.h>
#include <shellapi.h>

namespace kv {
namespace {

const DWORD mainThreadId = GetCurrentThreadId();
std::vector<std::function<bool()>> terminateProcs;

void Report(const std::exception* error, void* address) {
    ErrorAddr = address;
    if (ExceptProc) ExceptProc(error, address);
    // Where there is an error stream, the C++ library's own report goes there.
    if (!ErrorAddr || NoErrMsg || GetStdHandle(STD_ERROR_HANDLE)) return;
    MessageBoxW(nullptr, ToWide(error ? error->what() : "未知错误。").c_str(), nullptr,
                MB_ICONERROR | MB_TASKMODAL);
}

/// Puts the report in front of the C++ library's own handler for as long as this package is loaded.
class TerminateHook {
public:
    TerminateHook() { previous_ = std::set_terminate(Terminate); }
    ~TerminateHook() { std::set_terminate(previous_); }

private:
    static void Terminate() {
        ReportUnhandledException();
        previous_();
    }

    static inline std::terminate_handler previous_ = nullptr;
} terminateHook;

}  // namespace

bool IsMultiThread = false;
bool NoErrMsg = false;
TExceptProc ExceptProc = nullptr;
void* ErrorAddr = nullptr;

DWORD MainThreadID() {
    return mainThreadId;
}

void ReportUnhandledException() noexcept {
    if (!std::current_exception()) return;
    void* const address = __builtin_return_address(0);
    IgnoreErrors([address] {
        try {
            throw;
        } catch (const std::exception& error) {
            Report(&error, address);
        } catch (...) {
            Report(nullptr, address);
        }
    });
}

TStringDynArray LoadedModuleFiles() {
    std::vector<HMODULE> modules;
    for (std::size_t room = 0; room == 0 || modules.size() > room;) {
        room = modules.size() + 1;
        modules.resize(room);
        DWORD bytes = 0;
        K32EnumProcessModules(GetCurrentProcess(), modules.data(), static_cast<DWORD>(room * sizeof(HMODULE)),
                              &bytes);
        modules.resize(bytes / sizeof(HMODULE));
    }
    TStringDynArray files;
    for (const HMODULE module : modules) files.push_back(ModulePathOf(module));
    return files;
}

bool FindCmdLineSwitch(StringView name) {
    int count = 0;
    wchar_t** const arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    const LocalMemory memory{arguments};
    if (!arguments) return false;
    return std::ranges::any_of(std::span(arguments, count).subspan(1), [name](const wchar_t* argument) {
        return (*argument == L'-' || *argument == L'/') && SameText(FromWide(argument + 1), name);
    });
}

bool RunsUnderWine() {
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

void AddTerminateProc(std::function<bool()> procedure) {
    terminateProcs.push_back(std::move(procedure));
}

bool CallTerminateProcs() {
    const auto procedures = terminateProcs;  // one of them may add another
    return std::ranges::all_of(procedures | std::views::reverse, [](const auto& agrees) { return agrees(); });
}

}  // namespace kv
