#pragma once

#include <optional>

#include "platform/rtl/Component.h"

// What a program asks of the desktop. Each goes through one variable that a test can replace.

namespace kv {

enum TOpenOption { ofOverwritePrompt, ofHideReadOnly, ofEnableSizing };
using TOpenOptions = Set<TOpenOption>;

/// The system's dialog for choosing a file to open.
class TOpenDialog : public TComponent {
public:
    /// True when the user chose a file, whose full name is then in `FileName`.
    bool Execute();
    virtual bool IsSaveDialog() const { return false; }

    String FileName;
    /// Descriptions and patterns in turn, separated by `|`.
    String Filter;
    /// With or without its dot.
    String DefaultExt;
    String InitialDir;
    TOpenOptions Options{ofHideReadOnly, ofEnableSizing};
};

class TSaveDialog : public TOpenDialog {
public:
    bool IsSaveDialog() const override { return true; }
};

/// Shows a file dialog; empty when it was cancelled.
extern std::function<std::optional<String>(const TOpenDialog& dialog)> ChooseFile;

struct TPrinterList {
    TStringDynArray Names;
    /// 0 when no printer is the default.
    int DefaultIndex = 0;
};

extern std::function<TPrinterList()> ListPrinters;

/// The shell's "open" operation, shown normally. False when it could not be started.
extern std::function<bool(const String& file, const String& parameters)> ShellOpen;

}  // namespace kv
