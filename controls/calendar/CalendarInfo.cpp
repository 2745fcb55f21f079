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
    const auto* other = dynamic_cast<const TCalendarInfo*>(source);
    if (!other) {
        throw EConvertError{Format("Cannot assign a %s to a %s", source ? source->ClassName() : String{"nil"},
                                   "TCalendarInfo")};
    }
    monthFmt_ = other->monthFmt_;
    grid_ = other->grid_;
    date_ = other->date_;
    showToday_ = other->showToday_;
    showJieQi_ = other->showJieQi_;
    showJieRi_ = other->showJieRi_;
    backColor_ = other->backColor_;
    monthBackColor_ = other->monthBackColor_;
    weekBackColor_ = other->weekBackColor_;
    selectBackColor_ = other->selectBackColor_;
    hoverBackColor_ = other->hoverBackColor_;
    monthTextColor_ = other->monthTextColor_;
    weekTextColor_ = other->weekTextColor_;
    weekendTextColor_ = other->weekendTextColor_;
    notCurMonthTextColor_ = other->notCurMonthTextColor_;
    curMonthDateTextColor_ = other->curMonthDateTextColor_;
    todayTextColor_ = other->todayTextColor_;
    selectTextColor_ = other->selectTextColor_;
    hoverTextColor_ = other->hoverTextColor_;
    todayCaption_ = other->todayCaption_;
}

void TCalendarInfo::SetDate(TDateTime value) {
    if (SameDay(value, date_)) return;
    date_ = DateOf(value);
    Rebuild();
    Fire(OnChange, this);
}

void TCalendarInfo::Rebuild() {
    const TDateParts shown = DecodeDate(date_);
    const TDateTime first = EncodeDate(shown.Year, shown.Month, 1);
    // Weeks are counted from Monday, and the grid opens on the Sunday before that week's Monday.
    const int daysSinceMonday = (DayOfWeek(first) - wdMonday + kCalendarColumns) % kCalendarColumns;
    const TDateTime start = first - daysSinceMonday - 1;
    const TDateTime today = Today();

    for (int index = 0; index < kCalendarRows * kCalendarColumns; ++index) {
        TCalendarData& cell = grid_[index / kCalendarColumns][index % kCalendarColumns];
        const TDateTime day = start + index;
        const int weekday = DayOfWeek(day);
        const String term = SolarTermName(day);
        const String festival = FestivalName(day);
        cell = {};
        cell.Date = day;
        cell.Selected = SameDay(day, date_);
        cell.Today = SameDay(day, today);
        cell.Weekend = IsWeekendDay(weekday);
        cell.HasSolarTerm = !term.empty();
        cell.HasFestival = !festival.empty();
        cell.CurrentMonth = DecodeDate(day).Month == shown.Month;

        const bool marksToday = cell.Today && showToday_;
        const bool marksTerm = cell.HasSolarTerm && showJieQi_;
        const bool marksFestival = cell.HasFestival && showJieRi_;
        cell.FontSize = marksToday || marksTerm || marksFestival ? kMarkedSize : kPlainSize;
        String caption;
        if (marksToday) {
            caption = todayCaption_;
        } else if (marksTerm) {
            caption = term;
        } else if (marksFestival) {
            caption = festival;
            if (CharCount(festival) > 2) cell.FontSize = kLongNameSize;
        } else {
            caption = IntToStr(DecodeDate(day).Day);
        }
        cell.Caption = String{CutToBytes(caption, kLongestCaption)};

        if (!cell.CurrentMonth)
            cell.TextColor = notCurMonthTextColor_;
        else
            cell.TextColor = cell.Today     ? todayTextColor_
                             : cell.Weekend ? weekendTextColor_
                                            : curMonthDateTextColor_;
    }
}

}  // namespace kv
