#pragma once

#include <optional>
#include <vector>

#include "platform/rtl/Exception.h"

// The language of edit masks. A mask is "pattern;save;blank": `save` is 0 when the literals are no part of
// the value, and `blank` is what an empty position shows. In the pattern:
//
//   0 9   a digit                    >   upper case from here on
//   L l   a letter                   <   lower case from here on
//   A a   a letter or a digit        <>  case as typed from here on
//   C c   any character              !   a short value is padded at its start
//   #     a digit, a blank, + or -   \   the next character is a literal
//   / :   date and time separator    _   a literal space
//
// 0, L, A and C must be filled in; anything else is a literal. A position holds one byte, so a double-byte
// character takes two. An "edit text" has all positions, literals and blanks included.

namespace kv {

/// A text does not satisfy its mask.
struct EDBEditError : Exception {
    using Exception::Exception;
};

enum TMaskCase { mcAsTyped, mcUpper, mcLower };

struct TMaskPosition {
    /// The pattern's character for an input position; 0 for a literal.
    wchar_t Input = 0;
    /// 0 in the second position of a double-byte literal.
    wchar_t Literal = 0;
    TMaskCase Case = mcAsTyped;
};

struct TEditMask {
    int Size() const { return static_cast<int>(Positions.size()); }

    std::vector<TMaskPosition> Positions;
    bool SaveLiterals = true;
    char Blank = '_';
    bool Reverse = false;
};

TEditMask ParseMask(StringView mask);

/// The first input position from `position` on; the size of the mask when there is none.
int NextInputPosition(const TEditMask& mask, int position);
/// The last input position before `position`; the first of all when there is none.
int PriorInputPosition(const TEditMask& mask, int position);

/// The edit text for a value without literals.
String FormatMaskText(const TEditMask& mask, StringView value, char blank);
/// The edit text for a value with literals, whose parts between them may be too short or too long.
String PadInputLiterals(const TEditMask& mask, StringView value);
/// The value without literals and padding. Blanks inside it become spaces.
String RemoveMaskFormat(const TEditMask& mask, StringView editText);
/// The first position that must be filled in and is not.
std::optional<int> FirstMissingInput(const TEditMask& mask, StringView editText);

/// An edit text and the position where input goes on.
struct TMaskedText {
    String Text;
    int Cursor = 0;
};

/// Empties the input positions from `start` up to `stop`.
TMaskedText BlankPositions(const TEditMask& mask, StringView editText, int start, int stop);
/// Enters a character, or moves behind the literal that equals it. Empty when the character is refused.
std::optional<TMaskedText> TypeCharacter(const TEditMask& mask, const TMaskedText& before, wchar_t character);
/// Enters a text, with or without its literals. A character that is refused leaves a blank.
TMaskedText PasteText(const TEditMask& mask, const TMaskedText& before, std::wstring_view text);

}  // namespace kv
