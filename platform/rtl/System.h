#pragma once

#include <exception>
#include <functional>

#include "platform/rtl/Text.h"
#include "platform/rtl/Windows.h"

// What host and modules know of their process in common.

namespace kv {

/// Hears of an exception that nothing caught. `error` is null when it is no `std::exception`.
using TExceptProc = void (*)(const std::exception* error, void* address);

/// The thread that loaded this package.
DWORD MainThreadID();

/// Other threads may allocate. The default memory manager is always safe for them; a host's may ask.
extern bool IsMultiThread;
/// An exception that nothing caught ends the process without a message box.
extern bool NoErrMsg;
/// Called for such an exception; may be null.
extern TExceptProc ExceptProc;
/// Where it was met. `ExceptProc` clears this to say that nothing is left to report.
extern void* ErrorAddr;

/// Does the above for the exception being handled. It runs before `std::terminate` ends the process.
void ReportUnhandledException() noexcept;

/// The full file names of the program and of every library in the process.
TStringDynArray LoadedModuleFiles();

/// True when an argument of the command line is `name` after `-` or `/`, in any case.
bool FindCmdLineSwitch(StringView name);

bool RunsUnderWine();

/// Adds a procedure that is asked before the session ends, and may refuse.
void AddTerminateProc(std::function<bool()> procedure);
/// Asks them, newest first, until one refuses. True when all agree.
bool CallTerminateProcs();

}  // namespace kv
