/*
 * Turns a date and the display settings into a ready-made grid of 42 day cells. SetDate and the
 * option setters both end in Rebuild, which fills every cell anew from state_, so the grid has no
 * state of its own to keep in step. Assign copies the finished grid along with the settings.
 */
#include "controls/calendar/CalendarInfo.h"

#include "controls/calendar/XPCalendar.h"
#include "platform/rtl/Format.h"

namespace kv {
namespace {

constexpr std::size_t kLongestCaption = 20;
constexpr int kPlainSize = 11, kMarkedSize = 8, kLongNameSize = 7;

bool SameDay(TDateTime a, TDateTime b) {
    return DateOf(a) == DateOf(b);
}

}  // namespace

void TCalendarInfo::Assign(const TObject* source) {
    // The cast of a null source gives null, so that case throws as well.
    const auto* other = dynamic_cast<const TCalendarInfo*>(source);
    if (!other) {
        throw EConvertError{Format("Cannot assign a %s to a %s", source ? source->ClassName() : String{"nil"},
                                   "TCalendarInfo")};
    }
    state_ = other->state_;
}

void TCalendarInfo::SetDate(TDateTime value) {
    if (SameDay(value, state_.Date)) return;
    state_.Date = DateOf(value);
    // The grid is rebuilt before the event, so handlers see the new month.
    Rebuild();
    Fire(OnChange, this);
}

void TCalendarInfo::Rebuild() {
    const TDateParts shown = DecodeDate(state_.Date);
    const TDateTime first = EncodeDate(shown.Year, shown.Month, 1);
    // Weeks are counted from Monday, and the grid opens on the Sunday before that week's Monday.
    const int daysSinceMonday = (DayOfWeek(first) - wdMonday + kCalendarColumns) % kCalendarColumns;
    const TDateTime start = first - daysSinceMonday - 1;
    const TDateTime today = Today();

    for (int index = 0; index < kCalendarRows * kCalendarColumns; ++index) {
        TCalendarData& cell = state_.Grid[index / kCalendarColumns][index % kCalendarColumns];
        const TDateTime day = start + index;
        const int weekday = DayOfWeek(day);
        const String term = SolarTermName(day);
        const String festival = FestivalName(day);
        // This also clears Hover and Handled.
        cell = {};
        cell.Date = day;
        cell.Selected = SameDay(day, state_.Date);
        cell.Today = SameDay(day, today);
        cell.Weekend = IsWeekendDay(weekday);
        cell.HasSolarTerm = !term.empty();
        cell.HasFestival = !festival.empty();
        // The month number is enough, as 42 days cannot reach the same month of another year.
        cell.CurrentMonth = DecodeDate(day).Month == shown.Month;

        const bool marksToday = cell.Today && state_.ShowToday;
        const bool marksTerm = cell.HasSolarTerm && state_.ShowJieQi;
        const bool marksFestival = cell.HasFestival && state_.ShowJieRi;
        cell.FontSize = marksToday || marksTerm || marksFestival ? kMarkedSize : kPlainSize;
        String caption;
        // Today wins over a solar term, and that over a festival.
        if (marksToday) {
            caption = state_.TodayCaption;
        } else if (marksTerm) {
            caption = term;
        } else if (marksFestival) {
            caption = festival;
            if (CharCount(festival) > 2) cell.FontSize = kLongNameSize;
        } else {
            caption = IntToStr(DecodeDate(day).Day);
        }
        cell.Caption = String{CutToBytes(caption, kLongestCaption)};

        // Days of the neighbouring months take their own colour even when they are today or a
        // weekend.
        if (!cell.CurrentMonth)
            cell.TextColor = state_.NotCurMonthTextColor;
        else
            cell.TextColor = cell.Today     ? state_.TodayTextColor
                             : cell.Weekend ? state_.WeekendTextColor
                                            : state_.CurMonthDateTextColor;
    }
}

}  // namespace kv
