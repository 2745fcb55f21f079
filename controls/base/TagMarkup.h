#pragma once

#include <vector>

#include "platform/forms/Font.h"

// Captions with tags in any case: <B>, <I>, <U>, <FS=size>, <FF=face> and <FC=colour>, each ended by its
// name after a slash, and <BR>. Only one earlier size, face and colour is remembered. Other tags are dropped,
// <COLOR=colour> among them: it names a background, and the characters are drawn without one.

namespace kv {

struct TMarkedChar {
    /// One whole character.
    String Char;
    TFont Font;
    int Line;
};

/// The characters that `markup` shows, beginning in `font`. Control characters are left out.
std::vector<TMarkedChar> ReadTagMarkup(StringView markup, const TFont& font);

/// Reads clRed, #RRGGBB, $00BBGGRR or a number. An unknown name is no colour; other nonsense is black.
std::optional<TColor> TagColor(StringView value);

}  // namespace kv
