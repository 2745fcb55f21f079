#pragma once

#include <concepts>
#include <optional>
#include <variant>
#include <vector>

#include "platform/rtl/Text.h"

// Numbers as text. The decimal point is always `.`, whatever the user's locale.

namespace kv {

/// One argument of `Format`, for callers that pass arguments on unformatted.
struct TFormatArg {
    template <std::integral T>
    TFormatArg(T number) : Value{static_cast<long long>(number)} {}
    TFormatArg(double number) : Value{number} {}
    TFormatArg(const char* text) : Value{String{text}} {}
    TFormatArg(StringView text) : Value{String{text}} {}
    TFormatArg(String text) : Value{std::move(text)} {}
    bool operator==(const TFormatArg&) const = default;

    std::variant<long long, double, String> Value;
};

using TFormatArgs = std::vector<TFormatArg>;

/// Fills `%[-][width][.precision]` with `d`, `x` (upper-case digits), `f`, `g` or `s`; `%%` is a percent
/// sign. Throws `EConvertError` when an argument is missing or of the wrong kind.
String FormatArgs(StringView format, const TFormatArgs& args);

template <class... Args>
String Format(StringView format, const Args&... args) {
    return FormatArgs(format, {TFormatArg{args}...});
}

String IntToStr(long long value);
/// The shortest text with up to 15 significant digits: 113, 0.015, 1E20.
String FloatToStr(double value);
/// Exactly `decimals` digits after the point. A half goes away from zero, as a bookkeeper rounds.
String FloatToFixed(double value, int decimals);

/// Blanks around the number are allowed, as is hexadecimal after `$` or `0x`.
std::optional<int> TryStrToInt(StringView text);
/// Blanks around the number are allowed. Only finite numbers count.
std::optional<double> TryStrToFloat(StringView text);
/// Throws `EConvertError` for a text that is no number.
double StrToFloat(StringView text);

/// The nearest integer; a half goes to the even one.
int Round(double value);

}  // namespace kv
