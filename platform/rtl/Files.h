#pragma once

#include <functional>

#include "platform/rtl/Text.h"
#include "platform/rtl/Windows.h"

// Paths are taken apart by whole characters, since the trail byte of a Chinese one may be a backslash.
// What touches the disk throws `EOSError` when it fails.

namespace kv {

/// The folder, with its closing separator.
String ExtractFilePath(StringView path);
String ExtractFileName(StringView path);
/// The extension with its dot; empty when there is none.
String ExtractFileExt(StringView path);
String ChangeFileExt(StringView path, StringView extension);
/// Joins with exactly one separator, whether either side brings one or not.
String JoinPath(StringView folder, StringView relative);

bool FileExists(StringView path);
bool DirectoryExists(StringView path);
/// Creates the folder and those above it.
void ForceDirectories(StringView path);

std::string ReadFileBytes(StringView path);
/// Has `write` make a file under a temporary name beside `path`, then moves it into place: a failure leaves
/// an existing file as it was.
void ReplaceFileSafely(StringView path, const std::function<void(const String& temporary)>& write);
/// Writes through `ReplaceFileSafely`.
void WriteFileBytes(StringView path, std::string_view bytes);

/// The full file name of a loaded module; of the program for null.
String ModulePathOf(HMODULE module);

extern "C" IMAGE_DOS_HEADER __ImageBase;

/// The program or library that the calling code is linked into.
inline HMODULE ThisModule() {
    return reinterpret_cast<HMODULE>(&__ImageBase);
}

}  // namespace kv
