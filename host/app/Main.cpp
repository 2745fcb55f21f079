#include "host/app/Host.h"

#include <shellapi.h>

using namespace kv;

namespace {

host::THostOptions OptionsOfProcess() {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments) RaiseLastOSError();
    const LocalMemory memory{arguments};
    return host::ParseOptions(std::span(arguments, count).subspan(1));
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    // A long import handles no messages, and Windows would grey out its progress window as hung.
    DisableProcessWindowsGhosting();
    try {
        host::THost{OptionsOfProcess()}.Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Make<host::TMessageForm>(host::mkError, error.what())->ShowModal();
        return EXIT_FAILURE;
    }
}
