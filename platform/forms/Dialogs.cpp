/*
 * Connects the program to the system's file dialogs, printer list and shell. Each service is
 * called through a replaceable function object that starts out with the Windows implementation
 * here, and `TOpenDialog::Execute` uses `ChooseFile` in this way. Text is converted to and from
 * UTF-16 at this border.
 */
#include "platform/forms/Dialogs.h"

#include <algorithm>

#include "platform/rtl/Files.h"

#include <commdlg.h>
#include <shellapi.h>
#include <winspool.h>

namespace kv {
namespace {

DWORD FlagsOf(const TOpenDialog& dialog) {
    DWORD flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST;
    if (!dialog.IsSaveDialog()) flags |= OFN_FILEMUSTEXIST;
    if (dialog.Options.Has(ofOverwritePrompt)) flags |= OFN_OVERWRITEPROMPT;
    if (dialog.Options.Has(ofHideReadOnly)) flags |= OFN_HIDEREADONLY;
    if (dialog.Options.Has(ofEnableSizing)) flags |= OFN_ENABLESIZING;
    return flags;
}

std::optional<String> ShowSystemFileDialog(const TOpenDialog& dialog) {
    // "Text|*.txt" becomes two strings that each end in a null; the string's own terminator adds
    // the second null that ends the list.
    WideString filter = ToWide(dialog.Filter) + L'|';
    std::ranges::replace(filter, L'|', L'\0');
    // If the path names a file, the dialog starts in its folder.
    const WideString folder =
        ToWide(FileExists(dialog.InitialDir) ? ExtractFilePath(dialog.InitialDir) : dialog.InitialDir);
    // The dialog expects the extension without its dot: ".txt" is passed as "txt".
    const WideString extension =
        ToWide(StringView{dialog.DefaultExt}.substr(dialog.DefaultExt.starts_with('.')));
    WideString name = ToWide(dialog.FileName);
    // The dialog writes its answer over the proposed name, so the buffer needs spare room and a
    // terminating null.
    name.resize(std::max<std::size_t>(name.size() + 1, MAX_PATH));

    OPENFILENAMEW request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = GetActiveWindow();
    request.lpstrFilter = filter.c_str();
    request.lpstrFile = name.data();
    request.nMaxFile = static_cast<DWORD>(name.size());
    request.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    request.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    request.Flags = FlagsOf(dialog);
    // Cancelling and failing look the same to the caller.
    if (!(dialog.IsSaveDialog() ? GetSaveFileNameW : GetOpenFileNameW)(&request)) return std::nullopt;

    name.resize(name.find(L'\0'));
    // Converting such a name would alter it, and it would no longer denote the chosen file.
    if (!FitsCodePage(name)) throw EConvertError{"文件名或路径中含有无法识别的字符，请更改后重试。"};
    return FromWide(name);
}

TPrinterList ListSystemPrinters() {
    constexpr DWORD kKinds = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    constexpr DWORD kLevel = 4;  // names only, without asking any print server
    DWORD bytes = 0, count = 0;
    // This call only asks for the size of the buffer.
    EnumPrintersW(kKinds, nullptr, kLevel, nullptr, 0, &bytes, &count);
    // The extra element keeps the buffer from being empty when there are no printers.
    std::vector<PRINTER_INFO_4W> printers(bytes / sizeof(PRINTER_INFO_4W) + 1);
    if (!EnumPrintersW(kKinds, nullptr, kLevel, reinterpret_cast<BYTE*>(printers.data()), bytes, &bytes,
                       &count))
        return {};

    wchar_t defaultName[MAX_PATH] = L"";
    DWORD length = std::size(defaultName);
    // Without a default printer the name stays empty and `DefaultIndex` is not set below.
    GetDefaultPrinterW(defaultName, &length);

    TPrinterList list;
    for (DWORD index = 0; index < count; ++index) {
        const std::wstring_view name = printers[index].pPrinterName;
        if (name == defaultName) list.DefaultIndex = static_cast<int>(index);
        list.Names.push_back(FromWide(name));
    }
    return list;
}

bool OpenWithShell(const String& file, const String& parameters) {
    // `ShellExecuteW` reports success with a value above 32; the handle is not a real one.
    constexpr INT_PTR kLastErrorCode = 32;
    const HINSTANCE result = ShellExecuteW(nullptr, L"open", ToWide(file).c_str(), ToWide(parameters).c_str(),
                                           nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(result) > kLastErrorCode;
}

}  // namespace

std::function<std::optional<String>(const TOpenDialog&)> ChooseFile = ShowSystemFileDialog;
std::function<TPrinterList()> ListPrinters = ListSystemPrinters;
std::function<bool(const String&, const String&)> ShellOpen = OpenWithShell;

bool TOpenDialog::Execute() {
    const std::optional<String> chosen = ChooseFile(*this);
    // Without a choice, the previous `FileName` stays.
    if (chosen) FileName = *chosen;
    return chosen.has_value();
}

}  // namespace kv
