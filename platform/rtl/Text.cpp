#include "platform/rtl/Text.h"

#include <algorithm>

#include "platform/rtl/Windows.h"

namespace kv {
namespace {

bool IsAscii(std::string_view bytes) {
    return std::ranges::all_of(bytes, [](unsigned char byte) { return byte < 0x80; });
}

WideString Decode(UINT codePage, std::string_view bytes) {
    if (bytes.empty()) return {};
    // Neither encoding has fewer bytes than UTF-16 has units.
    const int size = static_cast<int>(bytes.size());
    WideString wide(bytes.size(), L'\0');
    wide.resize(MultiByteToWideChar(codePage, 0, bytes.data(), size, wide.data(), size));
    return wide;
}

std::string Encode(UINT codePage, DWORD flags, std::wstring_view wide) {
    if (wide.empty()) return {};
    constexpr int kMostBytesPerUnit = 3;
    const int size = static_cast<int>(wide.size());
    std::string bytes(wide.size() * kMostBytesPerUnit, '\0');
    bytes.resize(WideCharToMultiByte(codePage, flags, wide.data(), size, bytes.data(),
                                     size * kMostBytesPerUnit, nullptr, nullptr));
    return bytes;
}

}  // namespace

WideString ToWide(StringView text) {
    return Decode(kCodePage, text);
}

String FromWide(std::wstring_view text) {
    return Encode(kCodePage, WC_NO_BEST_FIT_CHARS, text);
}

bool FitsCodePage(std::wstring_view text) {
    return ToWide(FromWide(text)) == text;
}

std::string ToUtf8(StringView text) {
    return IsAscii(text) ? std::string{text} : WideToUtf8(ToWide(text));
}

String FromUtf8(std::string_view utf8) {
    return IsAscii(utf8) ? String{utf8} : FromWide(WideFromUtf8(utf8));
}

WideString WideFromUtf8(std::string_view utf8) {
    return Decode(CP_UTF8, utf8);
}

std::string WideToUtf8(std::wstring_view text) {
    return Encode(CP_UTF8, 0, text);
}

int CharCount(StringView text) {
    int count = 0;
    for (std::size_t offset = 0; offset < text.size(); offset += CharSize(text, offset)) ++count;
    return count;
}

StringView CutToBytes(StringView text, std::size_t bytes) {
    std::size_t end = 0;
    while (end < text.size() && end + CharSize(text, end) <= bytes) end += CharSize(text, end);
    return text.substr(0, end);
}

String Trim(StringView text) {
    const auto isBlank = [](char byte) { return static_cast<unsigned char>(byte) <= ' '; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return String{text};
}

}  // namespace kv
