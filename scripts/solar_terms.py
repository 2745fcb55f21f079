#!/usr/bin/env python3
"""Computes the calendar's solar-term table and writes controls/calendar/XPCalendarTable.inc.

A solar term begins when the Sun's apparent ecliptic longitude reaches a multiple of 15 degrees: 285 for
小寒, then every 15 degrees through 270 for 冬至. Each month holds two terms, and its byte keeps both days
in China Standard Time: the high nibble is 15 minus the first day, the low nibble the second day minus 15.
Needs Debian's python3-ephem. Run it after a change and commit what it writes.
"""

import math
from pathlib import Path

import ephem

TARGET = Path(__file__).resolve().parent.parent / "controls" / "calendar" / "XPCalendarTable.inc"
FIRST_YEAR, LAST_YEAR = 1901, 2050
CHINA_STANDARD_TIME = 8 * ephem.hour


def apparent_longitude(when):
    sun = ephem.Sun(when)
    # Right ascension and declination of date, so the longitude is the apparent one.
    return math.degrees(ephem.Ecliptic(ephem.Equatorial(sun.ra, sun.dec, epoch=when), epoch=when).lon)


def term_moment(year, month, second):
    """When the month's first or second term begins, in universal time."""
    target = (285 + 15 * (2 * (month - 1) + second)) % 360
    low = ephem.Date(f"{year}/{month}/{1 if not second else 13}")
    high = ephem.Date(low + 17)

    def behind(when):  # how far the Sun still has to go, in degrees, within half a turn
        return (target - apparent_longitude(when) + 180) % 360 - 180

    assert behind(low) > 0 > behind(high)
    while high - low > ephem.second:
        middle = ephem.Date((low + high) / 2)
        low, high = (middle, high) if behind(middle) > 0 else (low, middle)
    return high


def civil_day(moment):
    return ephem.Date(moment + CHINA_STANDARD_TIME).tuple()[2]


def month_byte(year, month):
    first, second = (civil_day(term_moment(year, month, half)) for half in (0, 1))
    high, low = 15 - first, second - 15
    assert 0 <= high <= 15 and 0 <= low <= 15, (year, month, first, second)
    return high << 4 | low


def main():
    lines = ["// Written by scripts/solar_terms.py: a byte for each month of 1901 to 2050, see XPCalendar.cpp."]
    for year in range(FIRST_YEAR, LAST_YEAR + 1):
        row = ", ".join(f"0x{month_byte(year, month):02X}" for month in range(1, 13))
        lines.append(f"{row},  // {year}")
    TARGET.write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
