/*
 * Checks the calendar's rules without a window: which days carry a solar term or a festival, how
 * the grid of a month is laid out, and when a change is reported. The first tests call free
 * functions. The rest share a fixture that pins the clock to a day in June 2014, since the cell of
 * today looks different from the others; they set a date, then read cells back from the grid.
 */
#include "controls/calendar/XPCalendar.h"

#include <gtest/gtest.h>

#include "controls/calendar/CalendarInfo.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Scope.h"

namespace kv {
namespace {

/// The days of a month's two terms, as "first/second".
String TermDays(int year, int month) {
    // The loop runs to 31 in each month, so SolarTermOfDay has to give 0 for 30 February too. For
    // January 2000 the string grows from "6" to "6/21".
    String days;
    for (int day = 1; day <= 31; ++day)
        if (SolarTermOfDay(year, month, day)) days += (days.empty() ? "" : "/") + IntToStr(day);
    return days;
}

TEST(SolarTerms, FollowTheTableOfCivilDates) {
    struct Case {
        int Year;
        const char* Days;  // January to December
    };
    // Read off the published table: the second term day of January, first of February, and so on.
    const Case rows[] = {
        {1901, "6/21 4/19 6/21 5/21 6/22 6/22 8/23 8/24 8/24 9/24 8/23 8/22"},
        {2000, "6/21 4/19 5/20 4/20 5/21 5/21 7/22 7/23 7/23 8/23 7/22 7/21"},
        {2020, "6/20 4/19 5/20 4/19 5/20 5/21 6/22 7/22 7/22 8/23 7/22 7/21"},
        // White Dew of 2050 begins on 7 September at about six in the evening, Beijing time.
        {2050, "5/20 3/18 5/20 4/20 5/21 5/21 7/22 7/23 7/23 8/23 7/22 7/22"},
    };
    for (const Case& row : rows) {
        String days;
        for (int month = 1; month <= 12; ++month) days += (month > 1 ? " " : "") + TermDays(row.Year, month);
        EXPECT_EQ(days, row.Days) << row.Year;
    }
}

TEST(SolarTerms, EveryMonthOfTheTableHasTwoInItsBounds) {
    for (int year = 1901; year <= 2050; ++year) {
        for (int month = 1; month <= 12; ++month) {
            // 0 means not seen yet and -1 means wrong. A second sighting, or a term of another
            // month, gives -1, which then sticks because it is not zero. For June the terms to
            // find are 11 and 12.
            int first = 0, second = 0;
            for (int day = 1; day <= 31; ++day) {
                const int term = SolarTermOfDay(year, month, day);
                if (term == 2 * month - 1) first = first ? -1 : day;
                if (term == 2 * month) second = second ? -1 : day;
                if (term && term != 2 * month - 1 && term != 2 * month) first = -1;
            }
            // Neither 0 nor -1 lies within these bounds, so the one check also catches a missing
            // or doubled term.
            ASSERT_TRUE(first >= 3 && first <= 9 && second >= 18 && second <= 24) << year << "-" << month;
        }
    }
}

TEST(SolarTerms, HaveNamesAndEndWithTheTable) {
    // An empty name stands both for a day without a term and for a year outside 1901 to 2050.
    const std::pair<TDateTime, const char*> cases[] = {
        {EncodeDate(2020, 1, 6), "小寒"}, {EncodeDate(2020, 1, 20), "大寒"},
        {EncodeDate(2020, 1, 21), ""},    {EncodeDate(2020, 12, 21), "冬至"},
        {EncodeDate(2050, 9, 7), "白露"}, {EncodeDate(2050, 9, 8), ""},
        {EncodeDate(1900, 1, 6), ""},     {EncodeDate(2051, 1, 5), ""},
        {EncodeDate(1901, 1, 6), "小寒"},
    };
    for (const auto& [date, name] : cases)
        EXPECT_EQ(SolarTermName(date), name) << FormatDateTime("yyyy-mm-dd", date);
}

TEST(Festivals, FallOnFixedDaysOrByWeekday) {
    // The weekday rule goes before the fixed date: 12 May is the second Sunday in 2019, but in
    // 2020 that Sunday is the 10th and the 12th keeps its own name. June counts to the third
    // Sunday, November to the fourth Thursday.
    const std::pair<TDateTime, const char*> cases[] = {
        {EncodeDate(2019, 5, 12), "母亲节"},  // second Sunday, and the nurses' day too
        {EncodeDate(2020, 5, 12), "护士节"},  {EncodeDate(2020, 5, 10), "母亲节"},
        {EncodeDate(2020, 5, 3), ""},  // first Sunday
        {EncodeDate(2020, 6, 21), "父亲节"},  {EncodeDate(2020, 6, 14), ""},
        {EncodeDate(2020, 11, 26), "感恩节"}, {EncodeDate(2020, 11, 19), ""},
        {EncodeDate(2020, 3, 22), "水日"},    {EncodeDate(2020, 1, 1), "元旦节"},
        {EncodeDate(2020, 12, 25), "圣诞节"}, {EncodeDate(2020, 10, 31), "万圣节"},
        {EncodeDate(2020, 2, 29), ""},
    };
    for (const auto& [date, name] : cases)
        EXPECT_EQ(FestivalName(date), name) << FormatDateTime("yyyy-mm-dd", date);
}

class CalendarInfo : public testing::Test {
protected:
    /// The first row, or the cell of a date, as captions.
    String Row(int row) const {
        String captions;
        for (const TCalendarData& cell : info->Grid()[row])
            captions += (captions.empty() ? "" : " ") + cell.Caption;
        return captions;
    }
    const TCalendarData& CellOf(TDateTime date) const {
        // Dates are compared exactly, so pass a whole day without a time. A date outside the grid
        // throws, which ends the test as a failure.
        for (const auto& row : info->Grid())
            for (const TCalendarData& cell : row)
                if (cell.Date == date) return cell;
        throw Exception{"not in the grid"};
    }

    // 0.75 is six in the evening, so the cell of today is found only if the time is dropped.
    // Members are built in this order: info exists before the clock is replaced, so call SetDate
    // before relying on its grid.
    TDateTime now = EncodeDate(2014, 6, 18) + 0.75;
    Owned<TCalendarInfo> info = Make<TCalendarInfo>();
    const ScopedValue<std::function<TDateTime()>> clock{Clock, [this] { return now; }};
};

TEST_F(CalendarInfo, OpensOnTheSundayBeforeTheWeekOfTheFirst) {
    // A first that falls on a Sunday still gets a row of the month before: the grid opens on 25
    // May, and its sixth row starts 35 days later, on 29 June.
    info->SetDate(EncodeDate(2014, 6, 3) + 0.5);  // 1 June 2014 is a Sunday
    EXPECT_EQ(info->GetDate(), EncodeDate(2014, 6, 3));
    EXPECT_EQ(Row(0), "25 26 27 28 29 30 31");
    EXPECT_EQ(Row(1), "1 2 3 4 5 6 7");
    EXPECT_EQ(Row(5), "29 30 1 2 3 4 5");
    info->SetDate(EncodeDate(2014, 9, 10));  // a Monday
    EXPECT_EQ(Row(0), "31 1 2 3 4 5 6");
    info->SetDate(EncodeDate(2014, 10, 10));  // a Wednesday
    EXPECT_EQ(Row(0), "28 29 30 1 2 3 4");
    EXPECT_EQ(info->Grid()[0][0].Date, EncodeDate(2014, 9, 28));
}

TEST_F(CalendarInfo, MarksTodayTermsAndFestivals) {
    info->SetDate(EncodeDate(2014, 6, 3));
    const TCalendarData& today = CellOf(EncodeDate(2014, 6, 18));
    EXPECT_EQ(today.Caption, "今天");
    EXPECT_EQ(today.FontSize, 8);
    EXPECT_EQ(today.TextColor, Rgb(204, 43, 25));
    EXPECT_TRUE(CellOf(EncodeDate(2014, 6, 3)).Selected);
    EXPECT_EQ(CellOf(EncodeDate(2014, 6, 7)).TextColor, Rgb(255, 102, 0));  // Saturday
    EXPECT_EQ(CellOf(EncodeDate(2014, 6, 9)).TextColor, Rgb(69, 139, 190));
    // 31 May is a Saturday, yet the grey of a neighbouring month goes before the weekend colour.
    EXPECT_EQ(CellOf(EncodeDate(2014, 5, 31)).TextColor, Rgb(156, 156, 156));
    EXPECT_FALSE(CellOf(EncodeDate(2014, 5, 31)).CurrentMonth);
    // This gives back the number and its size, but the colour of today stays.
    info->SetShowToday(false);
    EXPECT_EQ(CellOf(EncodeDate(2014, 6, 18)).Caption, "18");
    EXPECT_EQ(CellOf(EncodeDate(2014, 6, 18)).FontSize, 11);
    EXPECT_EQ(CellOf(EncodeDate(2014, 6, 18)).TextColor, Rgb(204, 43, 25));

    info->SetShowJieQi(true);
    info->SetShowJieRi(true);
    struct Case {
        TDateTime Date;
        const char* Caption;
        int FontSize;
    };
    // The size follows the caption: 8 for two characters, 7 for three, 11 for a day number. 21
    // June 2020 is both a term and the third Sunday; the term wins.
    const Case cases[] = {
        {EncodeDate(2019, 5, 12), "母亲节", 7}, {EncodeDate(2020, 6, 21), "夏至", 8},
        {EncodeDate(2020, 5, 1), "劳动节", 7},  {EncodeDate(2020, 3, 22), "水日", 8},
        {EncodeDate(2020, 3, 23), "气象日", 7}, {EncodeDate(2020, 3, 24), "24", 11},
    };
    for (const Case& expected : cases) {
        info->SetDate(expected.Date);
        const TCalendarData& cell = CellOf(expected.Date);
        EXPECT_EQ(cell.Caption, expected.Caption);
        EXPECT_EQ(cell.FontSize, expected.FontSize) << expected.Caption;
    }
}

TEST_F(CalendarInfo, FiresOnlyForANewDayAndCopiesAllButTheEvent) {
    int changes = 0;
    info->OnChange = [&](TObject*) { ++changes; };
    info->SetDate(EncodeDate(2020, 1, 6));
    info->SetDate(EncodeDate(2020, 1, 6) + 0.9);
    info->SetShowJieQi(true);
    info->SetMonthBackColor(clRed);
    info->NextMonth();
    info->NextYear();
    EXPECT_EQ(info->GetDate(), EncodeDate(2021, 2, 6));
    info->SetDate(EncodeDate(2020, 3, 31));
    info->PrevMonth();
    EXPECT_EQ(info->GetDate(), EncodeDate(2020, 2, 29));
    // Three calls to SetDate with a new day or month and year steps make five: 6 January, 6
    // February, 6 February 2021, 31 March, 29 February. The same day at a later hour and the two
    // settings add nothing.
    EXPECT_EQ(changes, 5);

    auto copy = Make<TCalendarInfo>();
    int copied = 0;
    copy->OnChange = [&](TObject*) { ++copied; };
    // The copy keeps its own handler, so its later step raises copied and leaves changes alone.
    copy->Assign(info.get());
    EXPECT_EQ(copied, 0);
    EXPECT_EQ(copy->GetDate(), EncodeDate(2020, 2, 29));
    EXPECT_EQ(copy->GetMonthBackColor(), clRed);
    EXPECT_TRUE(copy->GetShowJieQi());
    EXPECT_EQ(copy->Grid()[0][0].Date, info->Grid()[0][0].Date);
    copy->NextMonth();
    EXPECT_EQ(copied, 1);
    EXPECT_EQ(changes, 5);

    // The pointer only picks the case: null passes nullptr to Assign, and the other passes a plain
    // TObject, never the copy itself.
    for (const TObject* source :
         {static_cast<const TObject*>(nullptr), static_cast<const TObject*>(copy.get())}) {
        try {
            const Owned<TObject> other = Make<TObject>();
            info->Assign(source ? other.get() : nullptr);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), source ? "Cannot assign a TObject to a TCalendarInfo"
                                              : "Cannot assign a nil to a TCalendarInfo");
        }
    }
}

}  // namespace
}  // namespace kv
