#include "platform/rtl/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "platform/rtl/Exception.h"

namespace kv {
namespace {

constexpr int kSignificantDigits = 15;
constexpr int kDefaultDecimals = 2;

/// A magnitude as 0.Digits times ten to the power of Point.
struct Decimal {
    explicit Decimal(double value) {
        char text[32];
        const char* end = std::to_chars(text, std::end(text), std::fabs(value), std::chars_format::scientific,
                                        kSignificantDigits - 1)
                              .ptr;
        const char* exponent = text + kSignificantDigits + 2;  // past "d.dd…de"
        Digits.assign(1, text[0]).append(text + 2, kSignificantDigits - 1);
        std::from_chars(exponent + (*exponent == '+'), end, Point);
        ++Point;
        Digits.erase(Digits.find_last_not_of('0') + 1);
    }

    void RoundTo(int decimals) {
        const int kept = Point + decimals;
        if (kept >= std::ssize(Digits)) return;
        const bool up = kept >= 0 && Digits[kept] >= '5';
        Digits.resize(std::max(kept, 0));
        if (!up) return;
        Digits.erase(Digits.find_last_not_of('9') + 1);
        if (Digits.empty()) {
            Digits.push_back('0');
            ++Point;
        }
        ++Digits.back();
    }

    String Fixed(int decimals) const {
        const auto digit = [this](int place) {
            return place >= 0 && place < std::ssize(Digits) ? Digits[place] : '0';
        };
        String text(Point > 0 ? 0 : 1, '0');
        for (int place = 0; place < Point; ++place) text += digit(place);
        if (decimals > 0) text += '.';
        for (int place = Point; place < Point + decimals; ++place) text += digit(place);
        return text;
    }

    String Digits;
    int Point = 0;
};

String NonFiniteText(double value) {
    return std::isnan(value) ? "NAN" : value < 0 ? "-INF" : "INF";
}

String Signed(bool negative, String magnitude) {
    if (negative) magnitude.insert(0, 1, '-');
    return magnitude;
}

String Padded(String text, int width, char fill, bool atEnd = false) {
    const auto missing = std::max<std::ptrdiff_t>(width - std::ssize(text), 0);
    return text.insert(atEnd ? text.size() : 0, missing, fill);
}

String DigitsOf(unsigned long long value, int base, int atLeast) {
    char text[24];
    String digits{text, std::to_chars(text, std::end(text), value, base).ptr};
    std::ranges::transform(digits, digits.begin(), UpCase);
    return Padded(std::move(digits), atLeast, '0');
}

bool Skip(StringView& text, StringView prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

int ReadNumber(StringView& text) {
    unsigned short number = 0;
    text.remove_prefix(std::from_chars(text.data(), text.data() + text.size(), number).ptr - text.data());
    return number;
}

std::optional<String> Convert(char kind, std::optional<int> precision, const TFormatArg& arg) {
    if (const auto* text = std::get_if<String>(&arg.Value)) {
        if (kind == 's') return precision ? String{CutToBytes(*text, *precision)} : *text;
    } else if (const auto* real = std::get_if<double>(&arg.Value)) {
        if (kind == 'f') return FloatToFixed(*real, precision.value_or(kDefaultDecimals));
        if (kind == 'g') return FloatToStr(*real);
    } else {
        const long long whole = std::get<long long>(arg.Value);
        const auto bits = static_cast<unsigned long long>(whole);
        if (kind == 'd')
            return Signed(whole < 0, DigitsOf(whole < 0 ? -bits : bits, 10, precision.value_or(1)));
        if (kind == 'x') return DigitsOf(bits, 16, precision.value_or(1));
    }
    return std::nullopt;
}

template <class Number, class... Base>
std::optional<Number> ParseWhole(StringView text, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

StringView WithoutPlus(StringView text) {
    if (!text.starts_with("+-")) Skip(text, "+");
    return text;
}

}  // namespace

String FormatArgs(StringView format, const TFormatArgs& args) {
    String result;
    auto next = args.begin();
    for (StringView rest = format; !rest.empty();) {
        if (!Skip(rest, "%") || rest.starts_with('%')) {
            result += rest.front();
            rest.remove_prefix(1);
            continue;
        }
        const bool leftAligned = Skip(rest, "-");
        const int width = ReadNumber(rest);
        std::optional<int> precision;
        if (Skip(rest, ".")) precision = ReadNumber(rest);
        std::optional<String> text;
        if (!rest.empty() && next != args.end()) text = Convert(LowCase(rest.front()), precision, *next++);
        if (!text) throw EConvertError{Format("Format '%s' does not fit its arguments", format)};
        rest.remove_prefix(1);
        result += Padded(*text, width, ' ', leftAligned);
    }
    return result;
}

String IntToStr(long long value) {
    return std::to_string(value);
}

String FloatToStr(double value) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    if (value == 0) return "0";
    constexpr int kSmallestFixedPoint = -4;  // 0.00001
    Decimal decimal{value};
    String exponent;
    if (decimal.Point > kSignificantDigits || decimal.Point < kSmallestFixedPoint) {
        exponent.append("E").append(IntToStr(decimal.Point - 1));
        decimal.Point = 1;
    }
    return Signed(value < 0,
                  decimal.Fixed(static_cast<int>(decimal.Digits.size()) - decimal.Point) + exponent);
}

String FloatToFixed(double value, int decimals) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    decimals = std::max(decimals, 0);
    Decimal decimal{value};
    decimal.RoundTo(decimals);
    return Signed(value < 0 && !decimal.Digits.empty(), decimal.Fixed(decimals));
}

std::optional<int> TryStrToInt(StringView text) {
    const String trimmed = Trim(text);
    StringView digits = WithoutPlus(trimmed);
    if (!Skip(digits, "$") && !Skip(digits, "0x")) return ParseWhole<int>(digits);
    const auto bits = ParseWhole<std::uint32_t>(digits, 16);
    return bits ? std::optional{static_cast<int>(*bits)} : std::nullopt;
}

std::optional<double> TryStrToFloat(StringView text) {
    const auto number = ParseWhole<double>(WithoutPlus(Trim(text)));
    return number && std::isfinite(*number) ? number : std::nullopt;
}

double StrToFloat(StringView text) {
    if (const auto number = TryStrToFloat(text)) return *number;
    throw EConvertError{Format("'%s' is not a valid floating point value", text)};
}

int Round(double value) {
    return static_cast<int>(std::lrint(value));
}

}  // namespace kv
