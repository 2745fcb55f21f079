/*
 * Stands between a system edit window and its messages, answering true for those it has dealt
 * with. Typed characters are judged one at a time, while a paste is filtered as a whole and then
 * replaces the selection. Clipboard keys become messages sent to the same window.
 */
#include "controls/base/EditInput.h"

#include <functional>

#include "platform/forms/Clipboard.h"

namespace kv {
namespace {

bool Fits(wchar_t character) {
    return FitsCodePage({&character, 1});
}

bool RefuseTyped(wchar_t character, TLineMode mode) {
    const bool isLayout = character == L'\r' || character == L'\n' || character == L'\t';
    return (isLayout && mode == lmSingleLine) || RefuseCharacter(character);
}

void Paste(HWND edit, TLineMode mode) {
    // EM_REPLACESEL changes even a read-only edit, so the style is checked here.
    if (GetWindowLongPtrW(edit, GWL_STYLE) & ES_READONLY) return;
    const WideString text = PastableText(mode);
    // Replacing with an empty text would delete the selection.
    if (!text.empty()) SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

/// Not every system edit sends itself a message for these keys.
bool SendClipboardCommand(HWND edit, WPARAM key) {
    const TShiftState shift = KeyboardShiftState();
    UINT command = 0;
    if (key == VK_INSERT && shift.HasAny({ssShift, ssCtrl}))
        command = shift.Has(ssShift) ? WM_PASTE : WM_COPY;
    if (key == VK_DELETE && shift.Has(ssShift)) command = WM_CUT;
    if (command) SendMessageW(edit, command, 0, 0);
    return command != 0;
}

}  // namespace

bool FilterEditInput(HWND edit, const TMessage& message, TLineMode mode) {
    switch (message.Msg) {
        case WM_CHAR:
        case WM_IME_CHAR: return RefuseTyped(static_cast<wchar_t>(message.WParam), mode);
        case WM_KEYDOWN: return SendClipboardCommand(edit, message.WParam);
        case WM_COPY:
        case WM_CUT: return SendMessageW(edit, EM_GETPASSWORDCHAR, 0, 0) != 0;
        case WM_PASTE: Paste(edit, mode); return true;
        default: return false;
    }
}

bool RefuseCharacter(wchar_t character) {
    if (Fits(character)) return false;
    MessageBeep(MB_OK);
    return true;
}

WideString PastableText(TLineMode mode) {
    WideString text = ClipboardText();
    // "ab\r\ncd" gives "ab"; without a break the whole text stays, and a leading break leaves
    // nothing.
    if (mode == lmSingleLine) text = text.substr(0, text.find_first_of(L"\r\n"));
    if (FitsCodePage(text)) return text;
    MessageBeep(MB_OK);
    std::erase_if(text, std::not_fn(Fits));
    return text;
}

}  // namespace kv
