#include "platform/rtl/Files.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Handle.h"
#include "platform/rtl/Scope.h"

namespace kv {
namespace {

constexpr StringView kSeparators = "\\/";

std::size_t NameOffset(StringView path) {
    std::size_t offset = 0;
    for (std::size_t i = 0; i < path.size(); i += CharSize(path, i))
        if (path[i] == ':' || kSeparators.find(path[i]) != StringView::npos) offset = i + 1;
    return offset;
}

StringView WithoutClosingSeparator(StringView path) {
    while (!path.empty() && NameOffset(path) == path.size() && path.back() != ':') path.remove_suffix(1);
    return path;
}

KernelHandle Open(StringView path, DWORD access, DWORD disposition) {
    KernelHandle file{CreateFileW(ToWide(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  disposition, FILE_ATTRIBUTE_NORMAL, nullptr)};
    if (!file) RaiseLastOSError();
    return file;
}

}  // namespace

String ExtractFilePath(StringView path) {
    return String{path.substr(0, NameOffset(path))};
}

String ExtractFileName(StringView path) {
    return String{path.substr(NameOffset(path))};
}

String ExtractFileExt(StringView path) {
    const String name = ExtractFileName(path);
    const std::size_t dot = name.rfind('.');
    return dot == String::npos ? String{} : name.substr(dot);
}

String ChangeFileExt(StringView path, StringView extension) {
    path.remove_suffix(ExtractFileExt(path).size());
    return String{path}.append(extension);
}

String JoinPath(StringView folder, StringView relative) {
    if (folder.empty()) return String{relative};
    relative.remove_prefix(std::min(relative.find_first_not_of(kSeparators), relative.size()));
    return String{WithoutClosingSeparator(folder)}.append("\\").append(relative);
}

bool FileExists(StringView path) {
    const DWORD attributes = GetFileAttributesW(ToWide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool DirectoryExists(StringView path) {
    const DWORD attributes = GetFileAttributesW(ToWide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void ForceDirectories(StringView path) {
    if (path.empty() || DirectoryExists(path)) return;
    const StringView folder = WithoutClosingSeparator(path);
    if (NameOffset(folder) < folder.size()) ForceDirectories(ExtractFilePath(folder));
    if (!CreateDirectoryW(ToWide(folder).c_str(), nullptr)) RaiseLastOSError();
}

std::string ReadFileBytes(StringView path) {
    const KernelHandle file = Open(path, GENERIC_READ, OPEN_EXISTING);
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file.Get(), &size)) RaiseLastOSError();
    if (size.QuadPart > MAXLONG) throw EOSError{ERROR_FILE_TOO_LARGE};
    std::string bytes(size.LowPart, '\0');
    DWORD read = 0;
    if (!ReadFile(file.Get(), bytes.data(), size.LowPart, &read, nullptr)) RaiseLastOSError();
    bytes.resize(read);
    return bytes;
}

void ReplaceFileSafely(StringView path, const std::function<void(const String& temporary)>& write) {
    const String temporary = Format("%s.%x.tmp", path, GetCurrentProcessId());
    const WideString wideTemporary = ToWide(temporary);
    const Finally cleanUp{[&] { DeleteFileW(wideTemporary.c_str()); }};
    write(temporary);
    if (!MoveFileExW(wideTemporary.c_str(), ToWide(path).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        RaiseLastOSError();
}

void WriteFileBytes(StringView path, std::string_view bytes) {
    ReplaceFileSafely(path, [bytes](const String& temporary) {
        const KernelHandle file = Open(temporary, GENERIC_WRITE, CREATE_ALWAYS);
        DWORD written = 0;
        if (!WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
            !FlushFileBuffers(file.Get()))
            RaiseLastOSError();
        if (written != bytes.size()) throw EOSError{ERROR_DISK_FULL};
    });
}

String ModulePathOf(HMODULE module) {
    wchar_t path[MAX_PATH + 1];
    return FromWide({path, GetModuleFileNameW(module, path, std::size(path))});
}

}  // namespace kv
