#include "platform/rtl/DateTime.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Windows.h"

namespace kv {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kEpoch = chrono::year{1899} / 12 / 30;
constexpr int kLastYear = 9999;
constexpr int kMillisecondsPerDay = 86'400'000;

TDateTime TimeOfDay(int hour, int minute, int second, int millisecond) {
    return (((hour * 60 + minute) * 60 + second) * 1000.0 + millisecond) / kMillisecondsPerDay;
}

TDateTime SystemClock() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return EncodeDate(now.wYear, now.wMonth, now.wDay) +
           TimeOfDay(now.wHour, now.wMinute, now.wSecond, now.wMilliseconds);
}

chrono::sys_days DayOf(TDateTime value) {
    return kEpoch + chrono::days{static_cast<int>(DateOf(value))};
}

TDateTime FromDay(chrono::sys_days day) {
    return static_cast<TDateTime>((day - kEpoch).count());
}

/// Takes `separator` and the number after it off the front of `text`.
bool Take(StringView& text, StringView separator, int& number) {
    if (!text.starts_with(separator)) return false;
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data() + separator.size(), end, number);
    if (error != std::errc{} || number < 0) return false;
    text = {next, end};
    return true;
}

}  // namespace

std::function<TDateTime()> Clock = SystemClock;

TDateTime Now() {
    return Clock();
}

TDateTime Today() {
    return DateOf(Now());
}

TDateTime DateOf(TDateTime value) {
    return std::floor(value);
}

std::optional<TDateTime> TryEncodeDate(int year, int month, int day) {
    if (year < 1 || year > kLastYear || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    const auto date = chrono::year{year} / month / day;
    return date.ok() ? std::optional{FromDay(date)} : std::nullopt;
}

TDateTime EncodeDate(int year, int month, int day) {
    if (const auto date = TryEncodeDate(year, month, day)) return *date;
    throw EConvertError{Format("%d-%d-%d is not a valid date", year, month, day)};
}

TDateParts DecodeDate(TDateTime value) {
    const chrono::year_month_day date{DayOf(value)};
    return {int{date.year()}, static_cast<int>(unsigned{date.month()}),
            static_cast<int>(unsigned{date.day()})};
}

TWeekday DayOfWeek(TDateTime value) {
    return static_cast<TWeekday>(chrono::weekday{DayOf(value)}.c_encoding() + wdSunday);
}

TDateTime IncMonth(TDateTime value, int months) {
    auto date = chrono::year_month_day{DayOf(value)} + chrono::months{months};
    if (!date.ok()) date = date.year() / date.month() / chrono::last;
    return FromDay(date) + (value - DateOf(value));
}

String FormatDateTime(StringView format, TDateTime value) {
    const TDateParts date = DecodeDate(value);
    const int ms = std::min(Round((value - DateOf(value)) * kMillisecondsPerDay), kMillisecondsPerDay - 1);
    String result;
    bool afterHour = false;
    while (!format.empty()) {
        const char letter = LowCase(format.front());
        std::size_t run = 1;
        while (run < format.size() && LowCase(format[run]) == letter) ++run;
        const auto put = [&](int number, std::size_t mostDigits = 2) {
            result += FormatArgs(Format("%%.%dd", std::min(run, mostDigits)), {number});
            afterHour = letter == 'h';
        };
        const int minute = ms / 60'000 % 60;
        switch (letter) {
            case 'y': put(run > 2 ? date.Year : date.Year % 100, 4); break;
            case 'm': put(afterHour ? minute : date.Month); break;
            case 'd': put(date.Day); break;
            case 'h': put(ms / 3'600'000); break;
            case 'n': put(minute); break;
            case 's': put(ms / 1000 % 60); break;
            case 'z': put(ms % 1000, 3); break;
            default: result += format.substr(0, run = CharSize(format, 0));
        }
        format.remove_prefix(run);
    }
    return result;
}

std::optional<TDateTime> TryStrToDateTime(StringView text) {
    const String trimmed = Trim(text);
    StringView rest = trimmed;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!Take(rest, "", year) || !Take(rest, "-", month) || !Take(rest, "-", day)) return std::nullopt;
    if (!rest.empty() && !(Take(rest, " ", hour) && Take(rest, ":", minute))) return std::nullopt;
    if (!rest.empty() && !Take(rest, ":", second)) return std::nullopt;
    const auto date = TryEncodeDate(year, month, day);
    if (!date || !rest.empty() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return *date + TimeOfDay(hour, minute, second, 0);
}

std::optional<TDateTime> TryStrToDate(StringView text) {
    const String trimmed = Trim(text);
    StringView rest = trimmed;
    int year = 0, month = 0, day = 0;
    if (!Take(rest, "", year) || !Take(rest, "-", month) || !Take(rest, "-", day) || !rest.empty())
        return std::nullopt;
    return TryEncodeDate(year, month, day);
}

}  // namespace kv
