#include "framework/log/Kelvora_Utils_Sys.h"

#include <optional>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Files.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Handle.h"
#include "platform/rtl/Scope.h"
#include "platform/rtl/System.h"

namespace kv {
namespace {

constexpr char kLastLine[] = "<<================================================>>";

bool tracing = false;
/// Has a value from the first write on, even if the file could not be opened.
std::optional<KernelHandle> traceFile;
String moduleFullName;

const String& ModuleFullName() {
    if (moduleFullName.empty()) moduleFullName = ModulePathOf(ThisModule());
    return moduleFullName;
}

KernelHandle OpenTraceFile() {
    const String path =
        Format("%s%s_%s.log", GetModulePath(), GetModuleFile(), FormatDateTime("YYYYMMDD", Now()));
    const bool exists = FileExists(path);
    return KernelHandle{CreateFileW(ToWide(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                    exists ? FILE_SHARE_READ | FILE_SHARE_WRITE : FILE_SHARE_READ, nullptr,
                                    exists ? OPEN_EXISTING : CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)};
}

}  // namespace

DWORD UIThreadID = 0;

String GetModuleFileOf(HMODULE instance) {
    return ExtractFileName(ModulePathOf(instance));
}

String GetModulePath() {
    return ExtractFilePath(ModuleFullName());
}

String GetModuleFile() {
    return ExtractFileName(ModuleFullName());
}

bool HasCmdLineSwitch(StringView name) {
    return FindCmdLineSwitch(name);
}

void WriteDebugLog(StringView text) noexcept {
    if (!tracing || text.empty()) return;
    IgnoreErrors([text] {
        if (!traceFile) traceFile = OpenTraceFile();
        const String line = Format("[%s]  %s\r\n", FormatDateTime("yyyy-mm-dd hh:mm:ss.zzz", Now()), text);
        // Another host may have written to the same file since the last line.
        SetFilePointer(traceFile->Get(), 0, nullptr, FILE_END);
        DWORD written = 0;
        WriteFile(traceFile->Get(), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    });
}

void StartDebugTrace() {
    UIThreadID = MainThreadID();
    tracing = HasCmdLineSwitch("DEBUG");
    if (!tracing) return;
    WriteDebugLog(Format("Process begin;Name: %s; handle: %d; UIThreadID: %d; CommandLine: %s;",
                         GetModuleFileOf(nullptr), GetCurrentProcessId(), UIThreadID,
                         FromWide(GetCommandLineW())));
}

void StopDebugTrace() {
    WriteDebugLog(kLastLine);
    tracing = false;
    traceFile.reset();
    moduleFullName.clear();
}

}  // namespace kv
