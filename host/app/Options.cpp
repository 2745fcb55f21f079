#include "host/app/Options.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/Routines.h"
#include "platform/rtl/Windows.h"

#include <shlobj.h>

namespace kv::host {
namespace {

constexpr char kUsage[] =
    "--data 文件夹：存放数据的位置\n"
    "--web-url 地址：在线开票页面\n"
    "--scan-url 地址：扫码开票设置页面\n"
    "-DEBUG：记录调试信息";

std::filesystem::path UserDataFolder() {
    wchar_t folder[MAX_PATH];
    OleCheck(SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder));
    return std::filesystem::path{folder} / "Kelvora";
}

std::filesystem::path ProgramFolder() {
    wchar_t file[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, file, MAX_PATH);
    return std::filesystem::path{file, file + length}.parent_path();
}

[[noreturn]] void RaiseUsage(const String& fault) {
    throw Exception{fault + "可用的参数有：\n\n" + kUsage};
}

}  // namespace

THostOptions ParseOptions(std::span<const wchar_t* const> arguments) {
    THostOptions options{.DataFolder = {}, .RootFolder = ProgramFolder()};
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const String name = FromWide(*argument);
        const auto value = [&] {
            if (++argument == arguments.end() || !**argument) RaiseUsage("参数 " + name + " 缺少取值。");
            return *argument;
        };
        if (name == "--data")
            options.DataFolder = std::filesystem::absolute(value());
        else if (name == "--web-url")
            options.WebUrl = FromWide(value());
        else if (name == "--scan-url")
            options.ScanUrl = FromWide(value());
        else if (SameText(name, "-DEBUG") || SameText(name, "/DEBUG"))
            options.Debug = true;
        else
            RaiseUsage("无法识别参数 " + name + "。");
    }
    if (options.DataFolder.empty()) options.DataFolder = UserDataFolder();
    return options;
}

}  // namespace kv::host
