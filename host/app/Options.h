#pragma once

#include <filesystem>
#include <span>

#include "platform/rtl/Text.h"

namespace kv::host {

struct THostOptions {
    /// Holds the database, the log and the files that stand in for the tax bureau and the invoicing machine.
    std::filesystem::path DataFolder;
    /// Holds `Bin\View` and `Res`.
    std::filesystem::path RootFolder;
    /// The base addresses of the web invoicing page and of the scan-code invoicing page.
    String WebUrl = {};
    String ScanUrl = {};
    bool Debug = false;
};

/// Reads the arguments that follow the program's name. The folders default to the user's own and to the
/// program's. Throws, with the usage as its message, for an argument that makes no sense.
THostOptions ParseOptions(std::span<const wchar_t* const> arguments);

}  // namespace kv::host
