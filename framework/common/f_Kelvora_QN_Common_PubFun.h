#pragma once

#include "platform/rtl/Text.h"

namespace kv {

/// For writing amounts and dates in capital numerals.
inline constexpr std::wstring_view kCapitalDigits = L"零壹贰叁肆伍陆柒捌玖两负";
inline constexpr std::wstring_view kCapitalPlaces = L"点拾佰仟万拾佰仟亿拾佰仟万拾佰仟兆拾佰仟";
inline constexpr std::wstring_view kCurrencyUnits = L"元角分整";
inline constexpr std::wstring_view kDateUnits = L"年月日时分秒";

/// The field with this number, counting from 0; empty when there is none. The search goes byte by byte, so
/// the separator should lie below `@`, where no trail byte does.
String ExtractDelimitedField(StringView text, int index, char separator);

/// A new GUID in registry form, braces included.
String CreateGUIDString();

}  // namespace kv
