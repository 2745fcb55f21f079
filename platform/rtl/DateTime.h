#pragma once

#include <functional>
#include <optional>

#include "platform/rtl/Text.h"

namespace kv {

/// Local time as days since 30 December 1899; the fraction is the time of day.
using TDateTime = double;

/// 1 January 100.
inline constexpr TDateTime kMinDateTime = -657434;

struct TDateParts {
    int Year, Month, Day;
    bool operator==(const TDateParts&) const = default;
};

enum TWeekday { wdSunday = 1, wdMonday, wdTuesday, wdWednesday, wdThursday, wdFriday, wdSaturday };

/// Where `Now` gets the time. Tests put their own clock here.
extern std::function<TDateTime()> Clock;

TDateTime Now();
TDateTime Today();
/// The same day at midnight.
TDateTime DateOf(TDateTime value);

/// Empty for a day that does not exist, or outside the years 1 to 9999.
std::optional<TDateTime> TryEncodeDate(int year, int month, int day);
/// Throws `EConvertError` for such a day.
TDateTime EncodeDate(int year, int month, int day);
TDateParts DecodeDate(TDateTime value);
TWeekday DayOfWeek(TDateTime value);
/// A day that the new month lacks becomes its last one.
TDateTime IncMonth(TDateTime value, int months);

/// Fills yyyy, yy, mm, m, dd, d, hh, h, nn, ss and zzz, in either case; mm after an hour is the minute.
String FormatDateTime(StringView format, TDateTime value);
/// Reads "year-month-day", optionally followed by " hours:minutes" and ":seconds".
std::optional<TDateTime> TryStrToDateTime(StringView text);
/// Reads "year-month-day" and nothing else.
std::optional<TDateTime> TryStrToDate(StringView text);

}  // namespace kv
