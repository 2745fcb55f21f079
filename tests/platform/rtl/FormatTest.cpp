/*
 * Checks how numbers and dates turn into text and back. Writing is compared with exact strings;
 * reading either takes the whole text or gives an empty result. Format joins both by filling
 * placeholders from typed arguments. Dates are day numbers with the time as a fraction, so plain
 * addition appears in the expected values.
 */
#include <gmock/gmock.h>
#include <climits>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"

namespace kv {
namespace {

TEST(Numbers, AreWrittenAsShortAsTheyCanBe) {
    // At most 15 significant digits are kept, which turns 0.1 + 0.2 into "0.3". The exponent form
    // starts at 1E15 and is also used for 0.0000015, while 0.00001 is still written out.
    const std::pair<double, StringView> cases[] = {{0, "0"},
                                                   {-0.0, "0"},
                                                   {113, "113"},
                                                   {1000, "1000"},
                                                   {-2.5, "-2.5"},
                                                   {0.1 + 0.2, "0.3"},
                                                   {0.07 * 100, "7"},
                                                   {0.00001, "0.00001"},
                                                   {0.0000015, "1.5E-6"},
                                                   {1e14, "100000000000000"},
                                                   {1e15, "1E15"},
                                                   {1.0 / 3, "0.333333333333333"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(FloatToStr(value), text);
}

TEST(Numbers, AreRoundedAsABookkeeperDoes) {
    // Halves go away from zero and are judged by the decimal value: 1.005 is stored slightly too
    // low but still gives "1.01". Rounding happens once, so 0.05 gives "0" and not 0.1 first. A
    // result of zero loses its sign.
    const std::tuple<double, int, StringView> cases[] = {
        {0, 2, "0.00"},          {1.005, 2, "1.01"}, {2.675, 2, "2.68"}, {-2.5, 0, "-3"},
        {0.5, 0, "1"},           {0.05, 0, "0"},     {0.005, 2, "0.01"}, {-0.004, 2, "0.00"},
        {999.995, 2, "1000.00"}, {0.095, 2, "0.10"}, {1e-9, 2, "0.00"},  {1e16, 1, "10000000000000000.0"}};
    for (const auto& [value, decimals, text] : cases) EXPECT_EQ(FloatToFixed(value, decimals), text) << value;
    // Round differs from FloatToFixed here: halves go to the even neighbour, so -2.5 gives -2 and
    // not -3.
    EXPECT_THAT((std::array{Round(0.5), Round(1.5), Round(-2.5)}), testing::ElementsAre(0, 2, -2));
}

TEST(Numbers, AreReadWholeOrNotAtAll) {
    // Spaces around the number are allowed. A hexadecimal number may use all 32 bits, so
    // 0xFFFFFFFF is read as -1.
    for (const auto& [text, value] :
         {std::pair{" +12 ", 12}, {"-2147483648", INT_MIN}, {"$FF", 255}, {"0xFFFFFFFF", -1}})
        EXPECT_EQ(TryStrToInt(text), value) << text;
    // 2147483648 is one more than an int can hold, and it is refused rather than wrapped.
    for (const char* text : {"", "-", "+-1", "1.0", "1 2", "2147483648", "$"})
        EXPECT_FALSE(TryStrToInt(text)) << text;

    for (const auto& [text, value] : {std::pair{" -1.5 ", -1.5}, {".5", 0.5}, {"5.", 5}, {"+1E3", 1000}})
        EXPECT_EQ(TryStrToFloat(text), value) << text;
    for (const char* text : {"", ".", "-", "1,5", "1e999", "nan", "inf", "13%"})
        EXPECT_FALSE(TryStrToFloat(text)) << text;
}

TEST(Format, FillsItsPlaceholders) {
    // The precision of %d is a least number of digits without the sign. Widths count bytes, so 中
    // gets two spaces to reach 4.
    EXPECT_EQ(Format("%d%% %.3d|%4d|%-4s|", -5, -7, 12, "中"), "-5% -007|  12|中  |");
    // Three bytes would cut 文 in half, so %.3s stops after 中.
    EXPECT_EQ(Format("%.8x %f %.1f %g %.3s", 0x1A2Bu, 2.0, 0.25, 0.130, "中文"), "00001A2B 2.00 0.3 0.13 中");
    // An argument that looks like a placeholder is copied as it is and not filled again.
    EXPECT_EQ(Format("%d %s", LLONG_MIN, "%d"), "-9223372036854775808 %d");
    // With the single argument 1 these are a wrong type, a missing second argument, an unfinished
    // placeholder and an unknown letter.
    for (const char* format : {"%s", "%d %d", "%", "%q"})
        EXPECT_THROW(Format(format, 1), EConvertError) << format;
}

TEST(Dates, FollowTheCalendar) {
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
    EXPECT_EQ(EncodeDate(100, 1, 1), kMinDateTime);
    EXPECT_EQ(DecodeDate(43636.99), (TDateParts{2019, 6, 20}));
    EXPECT_EQ(DayOfWeek(43636), wdThursday);
    EXPECT_TRUE(TryEncodeDate(2000, 2, 29));
    // 1900 was no leap year. 257 is 1 in a single byte, so a day narrowed before the check would
    // slip through.
    for (const auto [year, month, day] :
         {TDateParts{1900, 2, 29}, {2019, 4, 31}, {2019, 13, 1}, {0, 1, 1}, {2019, 1, 257}})
        EXPECT_FALSE(TryEncodeDate(year, month, day)) << year << '-' << month << '-' << day;
    // The day is cut to the end of the shorter month, 31 January to 29 February, and the half day
    // of time is kept.
    EXPECT_EQ(IncMonth(EncodeDate(2020, 1, 31) + 0.5, 1), EncodeDate(2020, 2, 29) + 0.5);
    EXPECT_EQ(IncMonth(EncodeDate(2020, 2, 29), -12), EncodeDate(2019, 2, 28));
}

TEST(Dates, AreWrittenAndReadInFixedForms) {
    const TDateTime moment = TryStrToDateTime("2019-6-02 07:08:09").value();
    // After hours "mm" means minutes, elsewhere months. The last format is one two-byte character
    // whose second byte is a "d", which must not be replaced by the day.
    const std::pair<StringView, StringView> cases[] = {{"yyyy-mm-dd hh:mm:ss.zzz", "2019-06-02 07:08:09.000"},
                                                       {"YYYY年MM月DD日", "2019年06月02日"},
                                                       {"YYYYMMDD", "20190602"},
                                                       {"yy/m/d h:nn", "19/6/2 7:08"},
                                                       {"\x81\x64", "\x81\x64"}};
    for (const auto& [format, text] : cases) EXPECT_EQ(FormatDateTime(format, moment), text);
    // The time lies about 9 microseconds before midnight. It is cut to 23:59:59, because rounding
    // up would show the wrong day.
    EXPECT_EQ(FormatDateTime("dd hh:nn:ss", DateOf(moment) + 0.9999999999), "02 23:59:59");
    for (const char* text :
         {"", "2019-06", "2019-02-29", "2019-06-02 24:00", "2019-06-02 7", "2019-06-02x", "2019--6-02"})
        EXPECT_FALSE(TryStrToDateTime(text)) << text;
}

}  // namespace
}  // namespace kv
