#pragma once

#include <filesystem>

namespace kv {

/// The root of the repository.
std::filesystem::path SourceDir();

/// The staged folder of this build: the host and the packages, with the module in `Bin\View`.
std::filesystem::path StageDir();

/// A folder for this program's files, emptied before each test run. The `prepare.py` and `verify.py`
/// beside the tests, if there are any, get the same folder.
std::filesystem::path ScratchDir();

}  // namespace kv
