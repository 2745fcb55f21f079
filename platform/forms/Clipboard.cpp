#include "platform/forms/Clipboard.h"

#include "platform/rtl/Scope.h"
#include "platform/rtl/Windows.h"

namespace kv {

WideString ClipboardText() {
    if (!OpenClipboard(nullptr)) return {};
    const Finally close{[] { CloseClipboard(); }};

    const HANDLE data = GetClipboardData(CF_UNICODETEXT);
    const auto* characters = static_cast<const wchar_t*>(data ? GlobalLock(data) : nullptr);
    if (!characters) return {};
    const Finally unlock{[data] { GlobalUnlock(data); }};

    // Another program wrote the block, so it may lack its terminator.
    const std::wstring_view block{characters, GlobalSize(data) / sizeof(wchar_t)};
    return WideString{block.substr(0, block.find(L'\0'))};
}

}  // namespace kv
