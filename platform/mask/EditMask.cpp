#include "platform/mask/EditMask.h"

#include <algorithm>

#include "platform/rtl/Windows.h"

namespace kv {
namespace {

constexpr std::wstring_view kInputCodes = L"09#LlAaCc";
constexpr std::wstring_view kRequiredCodes = L"0LAC";
constexpr wchar_t kDateSeparator = L'-';

/// A text with one element to a position: a double-byte character is followed by `kSecondHalf`.
using Cells = WideString;
constexpr wchar_t kSecondHalf = 0;

bool IsDoubleByte(wchar_t character) {
    return FromWide({&character, 1}).size() == 2;
}

Cells ToCells(StringView text) {
    Cells cells;
    for (const wchar_t character : ToWide(text)) {
        cells += character;
        if (IsDoubleByte(character)) cells += kSecondHalf;
    }
    return cells;
}

Cells EditCells(const TEditMask& mask, StringView editText) {
    Cells cells = ToCells(CutToBytes(editText, mask.Positions.size()));
    cells.resize(mask.Positions.size(), mask.Blank);
    return cells;
}

String FromCells(Cells cells) {
    std::erase(cells, kSecondHalf);
    return FromWide(cells);
}

bool IsInput(const TEditMask& mask, int position) {
    return position >= 0 && position < mask.Size() && mask.Positions[position].Input;
}

void AddLiteral(TEditMask& mask, wchar_t literal) {
    mask.Positions.push_back({.Literal = literal});
    if (IsDoubleByte(literal)) mask.Positions.push_back({.Literal = kSecondHalf});
}

/// Cuts or pads `cells` to `size`, at the end that the mask's direction names.
Cells Fitted(const TEditMask& mask, Cells cells, std::size_t size) {
    const Cells padding(size - std::min(size, cells.size()), L' ');
    return mask.Reverse ? (padding + cells).substr(padding.size() + cells.size() - size)
                        : (cells + padding).substr(0, size);
}

/// Puts one of `inputs` in each input position. A character that would be split becomes blanks.
String Spread(const TEditMask& mask, const Cells& inputs, char blank) {
    Cells cells;
    std::size_t next = 0;
    for (int position = 0; position < mask.Size(); ++position) {
        if (!IsInput(mask, position)) {
            cells += mask.Positions[position].Literal;
            continue;
        }
        const wchar_t input = inputs[next++];
        const bool whole = IsDoubleByte(input) && IsInput(mask, position + 1) && inputs[next] == kSecondHalf;
        if (whole) {
            cells += {input, inputs[next++]};
            ++position;
        } else {
            cells += input == L' ' || input == kSecondHalf || IsDoubleByte(input) ? blank : input;
        }
    }
    return FromCells(cells);
}

/// Blanks the whole character that a position is part of.
void Erase(const TEditMask& mask, Cells& cells, int position) {
    if (!IsInput(mask, position)) return;
    if (cells[position] == kSecondHalf) --position;
    if (IsDoubleByte(cells[position])) cells[position + 1] = mask.Blank;
    cells[position] = mask.Blank;
}

bool Suits(wchar_t code, wchar_t character) {
    const bool isDigit = character >= L'0' && character <= L'9';
    switch (code) {
        case L'0':
        case L'9': return isDigit;
        case L'#': return isDigit || character == L' ' || character == L'+' || character == L'-';
        case L'L':
        case L'l': return IsCharAlphaW(character);
        case L'A':
        case L'a': return isDigit || IsCharAlphaW(character);
        default: return character >= L' ';
    }
}

wchar_t InCase(TMaskCase wanted, wchar_t character) {
    if (wanted == mcAsTyped || character > L'z') return character;
    const auto byte = static_cast<char>(character);
    return wanted == mcUpper ? UpCase(byte) : LowCase(byte);
}

/// Answers the number of positions that the character took: 0 when it is refused.
int Enter(const TEditMask& mask, Cells& cells, int position, wchar_t character) {
    if (!IsInput(mask, position)) return 0;
    const TMaskPosition& rule = mask.Positions[position];
    if (!Suits(rule.Input, character)) return 0;

    Cells entered{InCase(rule.Case, character)};
    if (IsDoubleByte(character)) {
        if (!IsInput(mask, position + 1) || mask.Positions[position + 1].Input != rule.Input) return 0;
        Erase(mask, cells, position + 1);
        entered += kSecondHalf;
    }
    Erase(mask, cells, position);
    cells.replace(position, entered.size(), entered);
    return static_cast<int>(entered.size());
}

/// The first literal that equals `character`, counting those that the cursor has just passed by itself.
std::optional<int> FindLiteral(const TEditMask& mask, int cursor, wchar_t character) {
    while (cursor > 0 && !IsInput(mask, cursor - 1)) --cursor;
    for (int position = cursor; position < mask.Size(); ++position)
        if (mask.Positions[position].Literal == character) return position;
    return std::nullopt;
}

}  // namespace

TEditMask ParseMask(StringView mask) {
    const WideString text = ToWide(mask);
    TEditMask result;
    TMaskCase letterCase = mcAsTyped;
    std::size_t at = 0;
    for (; at < text.size() && text[at] != L';'; ++at) {
        switch (const wchar_t code = text[at]) {
            case L'!': result.Reverse = true; break;
            case L'<': letterCase = mcLower; break;
            case L'>': letterCase = at > 0 && text[at - 1] == L'<' ? mcAsTyped : mcUpper; break;
            case L'/': AddLiteral(result, kDateSeparator); break;
            case L'_': AddLiteral(result, L' '); break;
            case L'\\':
                if (at + 1 < text.size()) AddLiteral(result, text[++at]);
                break;
            default:
                if (kInputCodes.find(code) == kInputCodes.npos)
                    AddLiteral(result, code);
                else
                    result.Positions.push_back({.Input = code, .Case = letterCase});
        }
    }

    const String options = FromWide(text.substr(at));
    result.SaveLiterals = !options.starts_with(";0");
    const std::size_t blank = options.find(';', 1);
    if (blank != options.npos && blank + 2 == options.size()) result.Blank = options.back();
    return result;
}

int NextInputPosition(const TEditMask& mask, int position) {
    while (position < mask.Size() && !IsInput(mask, position)) ++position;
    return std::min(position, mask.Size());
}

int PriorInputPosition(const TEditMask& mask, int position) {
    while (--position >= 0)
        if (IsInput(mask, position)) return position;
    return NextInputPosition(mask, 0);
}

String FormatMaskText(const TEditMask& mask, StringView value, char blank) {
    const auto inputs = std::ranges::count_if(mask.Positions, &TMaskPosition::Input);
    return Spread(mask, Fitted(mask, ToCells(value), inputs), blank);
}

String PadInputLiterals(const TEditMask& mask, StringView value) {
    Cells rest = ToCells(value);
    Cells inputs;
    for (int start = 0, stop = 0; start < mask.Size(); start = stop + 1) {
        for (stop = start; IsInput(mask, stop);) ++stop;
        const auto room = static_cast<std::size_t>(stop - start);

        // The part ends at its literal, preferably where the mask has it; the last part takes what is left.
        std::size_t length = rest.size(), literals = 0;
        if (stop < mask.Size()) {
            const wchar_t literal = mask.Positions[stop].Literal;
            const bool inPlace = room < rest.size() && rest[room] == literal;
            const std::size_t found = inPlace ? room : room > 0 ? rest.find(literal) : rest.npos;
            length = found == rest.npos ? room : found;
            literals = found == rest.npos ? 0 : 1;
        }
        inputs += Fitted(mask, rest.substr(0, length), room);
        rest.erase(0, length + literals);
    }
    return Spread(mask, inputs, mask.Blank);
}

String RemoveMaskFormat(const TEditMask& mask, StringView editText) {
    const Cells cells = EditCells(mask, editText);
    Cells value;
    for (int position = 0; position < mask.Size(); ++position)
        if (IsInput(mask, position)) value += cells[position];

    const wchar_t blank = mask.Blank;
    if (mask.Reverse)
        value.erase(0, value.find_first_not_of(blank));
    else
        value.erase(value.find_last_not_of(blank) + 1);
    std::ranges::replace(value, blank, L' ');
    return FromCells(value);
}

std::optional<int> FirstMissingInput(const TEditMask& mask, StringView editText) {
    const Cells cells = EditCells(mask, editText);
    for (int position = 0; position < mask.Size(); ++position) {
        const wchar_t code = mask.Positions[position].Input;
        if (kRequiredCodes.find(code) == kRequiredCodes.npos) continue;
        if (cells[position] == L' ' ? code != L'C' : cells[position] == mask.Blank) return position;
    }
    return std::nullopt;
}

TMaskedText BlankPositions(const TEditMask& mask, StringView editText, int start, int stop) {
    Cells cells = EditCells(mask, editText);
    for (int position = start; position < stop; ++position) Erase(mask, cells, position);
    return {FromCells(cells), NextInputPosition(mask, start)};
}

std::optional<TMaskedText> TypeCharacter(const TEditMask& mask, const TMaskedText& before,
                                         wchar_t character) {
    Cells cells = EditCells(mask, before.Text);
    const int position = NextInputPosition(mask, before.Cursor);
    if (const int taken = Enter(mask, cells, position, character))
        return TMaskedText{FromCells(cells), NextInputPosition(mask, position + taken)};
    if (const auto literal = FindLiteral(mask, position, character))
        return TMaskedText{before.Text, NextInputPosition(mask, *literal)};
    return std::nullopt;
}

TMaskedText PasteText(const TEditMask& mask, const TMaskedText& before, std::wstring_view text) {
    Cells cells = EditCells(mask, before.Text);
    int position = before.Cursor;
    while (!text.empty() && position < mask.Size()) {
        if (!IsInput(mask, position)) {
            if (text.front() == mask.Positions[position++].Literal) text.remove_prefix(1);
            continue;
        }
        const int taken = Enter(mask, cells, position, text.front());
        if (taken == 0) Erase(mask, cells, position);
        position += std::max(taken, 1);
        text.remove_prefix(1);
    }
    return {FromCells(cells), NextInputPosition(mask, position)};
}

}  // namespace kv
