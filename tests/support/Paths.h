#pragma once

#include <filesystem>

#include "platform/rtl/Text.h"

namespace kv {

/// The staged folder of this build: the host and the packages, with the module in `Bin\View`.
std::filesystem::path StageDir();

/// A folder for this program's files, emptied before each test run. The `prepare.py` and `verify.py`
/// beside the tests, if there are any, get the same folder.
std::filesystem::path ScratchDir();

/// A file in one of those two folders, as our own functions take it.
String StagedFile(StringView relative);
String ScratchFile(StringView relative);

}  // namespace kv
