#include "platform/rtl/Routines.h"

#include <algorithm>
#include <cstring>

#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"

namespace kv::builtin {
namespace {

template <class Fold>
int Compare(StringView first, StringView second, Fold fold) {
    const std::size_t shared = std::min(first.size(), second.size());
    for (std::size_t i = 0; i < shared; ++i) {
        const int difference =
            static_cast<unsigned char>(fold(first[i])) - static_cast<unsigned char>(fold(second[i]));
        if (difference != 0) return difference;
    }
    return static_cast<int>(first.size()) - static_cast<int>(second.size());
}

String Folded(StringView text, char (*fold)(char)) {
    String result{text};
    std::ranges::transform(result, result.begin(), fold);
    return result;
}

}  // namespace

void Move(const void* source, void* dest, std::size_t count) {
    if (count > 0) std::memmove(dest, source, count);
}

// Steps by whole characters: the trail byte of one and the lead byte of the next may spell the pattern.
String StringReplace(StringView text, StringView oldPattern, StringView newPattern, TReplaceFlags flags) {
    if (oldPattern.empty()) return String{text};
    const auto compare = flags.Has(rfIgnoreCase) ? CompareText : CompareStr;
    String result;
    while (!text.empty()) {
        const bool found = compare(text.substr(0, oldPattern.size()), oldPattern) == 0;
        const std::size_t size = found ? oldPattern.size() : CharSize(text, 0);
        result += found ? newPattern : text.substr(0, size);
        text.remove_prefix(size);
        if (found && !flags.Has(rfReplaceAll)) break;
    }
    return result += text;
}

bool CompareMem(const void* first, const void* second, std::size_t length) {
    return length == 0 || std::memcmp(first, second, length) == 0;
}

int CompareStr(StringView first, StringView second) {
    return Compare(first, second, [](char byte) { return byte; });
}

int CompareText(StringView first, StringView second) {
    return Compare(first, second, [](char byte) { return UpCase(byte); });
}

void FillChar(void* dest, std::size_t count, unsigned char value) {
    if (count > 0) std::memset(dest, value, count);
}

String LowerCase(StringView text) {
    return Folded(text, LowCase);
}

String UpperCase(StringView text) {
    return Folded(text, UpCase);
}

int Pos(StringView part, StringView text) {
    return PosEx(part, text, 1);
}

int PosEx(StringView part, StringView text, int offset) {
    if (part.empty() || offset < 1) return 0;
    const std::size_t found = text.find(part, offset - 1);
    return found == StringView::npos ? 0 : static_cast<int>(found) + 1;
}

int StrComp(const char* first, const char* second) {
    return CompareStr(first, second);
}

char* StrCopy(char* dest, const char* source) {
    return std::strcpy(dest, source);
}

int StrIComp(const char* first, const char* second) {
    return CompareText(first, second);
}

std::size_t StrLen(const char* text) {
    return std::strlen(text);
}

int StrToInt(StringView text) {
    if (const auto number = TryStrToInt(text)) return *number;
    throw EConvertError{Format("'%s' is not a valid integer value", text)};
}

}  // namespace kv::builtin
