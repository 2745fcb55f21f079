#include "controls/calendar/XPCalendar.h"

#include <array>

namespace kv {
namespace {

constexpr int kFirstYear = 1901, kLastYear = 2050;
constexpr int kMonthsPerYear = 12, kDaysPerWeek = 7;
/// The day from which the nibbles of a month's byte count: the first term before it, the second after.
constexpr int kMidMonth = 15;

/// A byte a month, from January of the first year on. The high nibble h puts the month's first term on day
/// 15 - h, the low nibble l its second on day 15 + l. The days are those of China Standard Time.
constexpr std::array<unsigned char, (kLastYear - kFirstYear + 1)* kMonthsPerYear> kTermDays = {
#include "controls/calendar/XPCalendarTable.inc"
};

constexpr const char* kTermNames[] = {"小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨",
                                      "立夏", "小满", "芒种", "夏至", "小暑", "大暑", "立秋", "处暑",
                                      "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};

struct TFixedFestival {
    int Month, Day;
    const char* Name;
};

constexpr TFixedFestival kFixedFestivals[] = {
    {1, 1, "元旦节"},   {2, 2, "湿地日"},   {2, 10, "气象节"},  {2, 14, "情人节"},  {3, 3, "爱耳日"},
    {3, 8, "妇女节"},   {3, 12, "植树节"},  {3, 14, "警察日"},  {3, 15, "消费节"},  {3, 21, "森林日"},
    {3, 22, "水日"},    {3, 23, "气象日"},  {4, 1, "愚人节"},   {4, 7, "卫生日"},   {4, 22, "地球日"},
    {5, 1, "劳动节"},   {5, 4, "青年节"},   {5, 8, "红十字"},   {5, 12, "护士节"},  {5, 15, "家庭日"},
    {5, 17, "电信日"},  {5, 18, "博物馆"},  {5, 19, "助残日"},  {5, 23, "牛奶日"},  {5, 31, "无烟日"},
    {6, 1, "儿童节"},   {6, 5, "环境日"},   {6, 6, "爱眼日"},   {6, 23, "体育日"},  {6, 25, "土地日"},
    {6, 26, "反毒品"},  {7, 1, "建党节"},   {7, 11, "人口日"},  {8, 1, "建军节"},   {9, 8, "扫盲日"},
    {9, 10, "教师节"},  {9, 17, "和平日"},  {9, 20, "爱牙日"},  {9, 22, "聋人节"},  {9, 27, "旅游日"},
    {10, 1, "国庆节"},  {10, 4, "动物日"},  {10, 6, "老人节"},  {10, 7, "住房日"},  {10, 9, "邮政日"},
    {10, 15, "盲人节"}, {10, 16, "粮食日"}, {10, 31, "万圣节"}, {11, 8, "记者日"},  {11, 9, "消防日"},
    {11, 17, "大学生"}, {12, 9, "足球日"},  {12, 24, "平安夜"}, {12, 25, "圣诞节"},
};

/// The festivals on the n-th given weekday of a month; `Week` counts from 0.
struct TWeekdayFestival {
    int Month, Week;
    TWeekday Weekday;
    const char* Name;
};

constexpr TWeekdayFestival kWeekdayFestivals[] = {
    {5, 1, wdSunday, "母亲节"},
    {6, 2, wdSunday, "父亲节"},
    {11, 3, wdThursday, "感恩节"},
};

}  // namespace

int SolarTermOfDay(int year, int month, int day) {
    if (year < kFirstYear || year > kLastYear || month < 1 || month > kMonthsPerYear) return 0;
    const unsigned char days = kTermDays[(year - kFirstYear) * kMonthsPerYear + month - 1];
    if (day < kMidMonth) return day == kMidMonth - (days >> 4) ? 2 * month - 1 : 0;
    return day == kMidMonth + (days & 0x0F) ? 2 * month : 0;
}

String SolarTermName(TDateTime date) {
    const TDateParts parts = DecodeDate(date);
    const int term = SolarTermOfDay(parts.Year, parts.Month, parts.Day);
    return term ? kTermNames[term - 1] : String{};
}

String FestivalName(TDateTime date) {
    const TDateParts parts = DecodeDate(date);
    const TWeekday weekday = DayOfWeek(date);
    for (const TWeekdayFestival& festival : kWeekdayFestivals)
        if (festival.Month == parts.Month && festival.Week == (parts.Day - 1) / kDaysPerWeek &&
            festival.Weekday == weekday)
            return festival.Name;
    for (const TFixedFestival& festival : kFixedFestivals)
        if (festival.Month == parts.Month && festival.Day == parts.Day) return festival.Name;
    return {};
}

}  // namespace kv
