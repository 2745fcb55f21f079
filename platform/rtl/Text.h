#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kv {

/// Text in code page 936. Lengths, hashes and sort order are those of its bytes.
using String = std::string;
using StringView = std::string_view;
/// Text as Windows takes it.
using WideString = std::wstring;

using TStringDynArray = std::vector<String>;
using TIntegerDynArray = std::vector<int>;

inline constexpr unsigned kCodePage = 936;

WideString ToWide(StringView text);
/// A character that the code page lacks becomes `?`: ask `FitsCodePage` first where that would lose data.
String FromWide(std::wstring_view text);
/// True when every character survives the way to code page 936 and back.
bool FitsCodePage(std::wstring_view text);

std::string ToUtf8(StringView text);
/// Loses characters as `FromWide` does.
String FromUtf8(std::string_view utf8);
WideString WideFromUtf8(std::string_view utf8);
std::string WideToUtf8(std::wstring_view text);

/// True for the first byte of a double-byte character.
constexpr bool IsLeadByte(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return value >= 0x81 && value <= 0xFE;
}

/// The number of bytes of the character that starts at `offset`.
constexpr std::size_t CharSize(StringView text, std::size_t offset) {
    return IsLeadByte(text[offset]) && offset + 1 < text.size() ? 2 : 1;
}

int CharCount(StringView text);
/// The longest start of `text` that fits `bytes` without splitting a character.
StringView CutToBytes(StringView text, std::size_t bytes);

constexpr char UpCase(char byte) {
    return byte >= 'a' && byte <= 'z' ? static_cast<char>(byte - 'a' + 'A') : byte;
}

constexpr char LowCase(char byte) {
    return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
}

/// Removes blanks and control characters at both ends.
String Trim(StringView text);

}  // namespace kv
