#pragma once

#include "platform/forms/Messages.h"
#include "platform/rtl/Text.h"

// What may pass between the user and a system edit window, be it an edit's own or the one in a combo box.

namespace kv {

enum TLineMode { lmSingleLine, lmMultiLine };

/// Call it just before the system's own procedure, which must not get the message when the answer is true.
///
/// Characters that code page 936 lacks are refused with a beep, so that what the window shows can be saved.
/// A single line takes no line break, and a password cannot be copied. Shift+Insert, Ctrl+Insert and
/// Shift+Delete come back to the window as WM_PASTE, WM_COPY and WM_CUT.
bool FilterEditInput(HWND edit, const TMessage& message, TLineMode mode);

/// Beeps and answers true for a character that code page 936 lacks.
bool RefuseCharacter(wchar_t character);

/// The clipboard's text without what an edit refuses; for a single line, its first line.
WideString PastableText(TLineMode mode);

}  // namespace kv
