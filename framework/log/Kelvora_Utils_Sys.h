#pragma once

#include "platform/rtl/Text.h"
#include "platform/rtl/Windows.h"

namespace kv {

/// The host's user-interface thread: the process's main thread, until the host names another.
extern DWORD UIThreadID;

/// A loaded module's file name without its folder; the program's for null.
String GetModuleFileOf(HMODULE instance);
/// This module's folder, with its closing separator, and its file name.
String GetModulePath();
String GetModuleFile();

bool HasCmdLineSwitch(StringView name);

/// Adds a line to the trace file beside the module, if the host was started with -DEBUG or /DEBUG. A line
/// that cannot be written is lost.
void WriteDebugLog(StringView text) noexcept;

/// The unit's start-up and shut-down, which write the first and the last line.
void StartDebugTrace();
void StopDebugTrace();

}  // namespace kv
