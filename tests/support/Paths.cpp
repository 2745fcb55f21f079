#include "tests/support/Paths.h"

#include <array>

#include "platform/rtl/Windows.h"

namespace kv {
namespace {

/// Everything is found from here, `build\PRESET\bin\NAME.exe`, so that no path is compiled in.
std::filesystem::path ProgramFile() {
    std::array<wchar_t, 4 * MAX_PATH> name{};
    GetModuleFileNameW(nullptr, name.data(), name.size());
    return name.data();
}

std::filesystem::path BuildDir() {
    return ProgramFile().parent_path().parent_path();
}

}  // namespace

std::filesystem::path StageDir() {
    return BuildDir() / L"stage";
}

std::filesystem::path ScratchDir() {
    const auto folder = BuildDir() / L"scratch" / ProgramFile().stem();
    std::filesystem::create_directories(folder);
    return folder;
}

String StagedFile(StringView relative) {
    return FromWide((StageDir() / ToWide(relative)).native());
}

String ScratchFile(StringView relative) {
    return FromWide((ScratchDir() / ToWide(relative)).native());
}

}  // namespace kv
