#pragma once

#include "platform/rtl/DateTime.h"

// The solar terms and festivals that the calendar shows under the day numbers.

namespace kv {

/// The number from 1 ("小寒") to 24 ("冬至") of the solar term that begins on that day, 0 for none. The
/// table covers the years 1901 to 2050; other years have none.
int SolarTermOfDay(int year, int month, int day);
/// Empty when no term begins on that day.
String SolarTermName(TDateTime date);
/// The festival or observance of that day; empty for none. A rule by weekday wins over a fixed date.
String FestivalName(TDateTime date);

}  // namespace kv
