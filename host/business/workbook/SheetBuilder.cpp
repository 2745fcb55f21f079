#include "host/business/workbook/SheetBuilder.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Format.h"

namespace kv {
namespace {

constexpr int kMaxRows = 1 << 20;
constexpr int kMaxColumns = 1 << 14;
constexpr std::size_t kMaxMemory = 400 << 20;
/// About what a cell takes apart from its characters.
constexpr std::size_t kItemSize = 64;

/// The first number of 16 digits.
constexpr double kInexactFrom = 1e15;

using Shows = TSheetBuilder::Shows;

Shows ShownByBuiltInFormat(int id) {
    constexpr std::pair<int, int> kDates[] = {{14, 17}, {22, 22}, {27, 31}, {36, 36}, {50, 54}, {57, 58}};
    constexpr std::pair<int, int> kTimes[] = {{18, 21}, {32, 35}, {45, 45}, {47, 47}, {55, 56}};
    constexpr int kDuration = 46;
    const auto among = [id](const auto& ranges) {
        return std::ranges::any_of(ranges,
                                   [id](auto range) { return id >= range.first && id <= range.second; });
    };
    return among(kDates)     ? Shows::Date
           : among(kTimes)   ? Shows::TimeOfDay
           : id == kDuration ? Shows::Duration
                             : Shows::Number;
}

/// A year or a day outside quotes, brackets and escapes makes a date. Else an hour or a second makes a time
/// of day, or a duration when one of them stands in brackets, as in [h]:mm.
Shows ShownBy(std::wstring_view pattern) {
    bool time = false, elapsed = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        switch (pattern[i]) {
            case L'"': i = std::min(pattern.find(L'"', i + 1), pattern.size()); break;
            case L'[': {
                const std::size_t end = std::min(pattern.find(L']', i), pattern.size());
                const std::wstring_view inside = pattern.substr(i + 1, end - i - 1);
                elapsed |= !inside.empty() && inside.find_first_not_of(L"hHmMsS") == inside.npos;
                i = end;
                break;
            }
            case L'\\':
            case L'_':
            case L'*': ++i; break;
            case L'y':
            case L'Y':
            case L'd':
            case L'D': return Shows::Date;
            case L'h':
            case L'H':
            case L's':
            case L'S': time = true; break;
        }
    }
    return elapsed ? Shows::Duration : time ? Shows::TimeOfDay : Shows::Number;
}

/// The number of zeros of a pattern that has nothing else, but for padding and further sections.
std::size_t LeastDigitsOf(std::wstring_view pattern) {
    const std::wstring_view digits = pattern.substr(0, pattern.find_first_of(L"_;"));
    return digits.find_first_not_of(L'0') == digits.npos ? digits.size() : 0;
}

String NumberText(double value, std::size_t leastDigits) {
    if (value == std::trunc(value) || std::abs(value) >= kInexactFrom) {
        String digits = FloatToFixed(std::abs(value), 0);
        if (digits.size() < leastDigits) digits.insert(0, leastDigits - digits.size(), '0');
        return value < 0 ? '-' + digits : digits;
    }
    const String text = FloatToStr(value);
    const std::size_t mark = text.find("E-");
    if (mark == text.npos) return text;

    const auto significant = std::ranges::count_if(text.substr(0, mark), [](char c) { return c >= '0'; });
    const int exponent = TryStrToInt(text.substr(mark + 2)).value();
    return FloatToFixed(value, exponent + static_cast<int>(significant) - 1);
}

constexpr long long kSecondsPerDay = 24 * 60 * 60;
/// Of "2007-11-06" and of "16:28:30".
constexpr std::size_t kDateLength = 10, kTimeLength = 8;

// Dates and times are written into wide texts digit by digit: a file may hold thousands of them, and `Format`
// with the conversion from the code page cost more than all the rest of reading such a file.

/// Adds `value` in decimal, with zeros in front up to `least` digits. An `int`, because dividing a wider
/// number costs a call in the 32-bit build.
void AppendDigits(WideString& text, int value, std::size_t least = 2) {
    const std::size_t start = text.size();
    do text += static_cast<wchar_t>(L'0' + value % 10);
    while ((value /= 10) > 0 || text.size() - start < least);
    std::reverse(text.begin() + static_cast<std::ptrdiff_t>(start), text.end());
}

/// As "16:28:30"; more than 24 hours have more digits.
void AppendTime(WideString& text, long long seconds) {
    const auto hours = static_cast<int>(seconds / 3600), rest = static_cast<int>(seconds % 3600);
    AppendDigits(text, hours);
    text += L':';
    AppendDigits(text, rest / 60);
    text += L':';
    AppendDigits(text, rest % 60);
}

/// A whole day as "2007-11-06", else also its time to the nearest second, as "2007-11-06 16:28:30".
std::optional<WideString> DateText(double days, bool from1904) {
    const TDateTime date = from1904 ? EncodeDate(1904, 1, 1) + days : days;
    if (days < 1 || date >= EncodeDate(9999, 12, 31)) return std::nullopt;
    // Rounded once, in whole seconds, so that 23:59:59.6 carries into the next day.
    const long long seconds = std::llround(date * kSecondsPerDay);
    const TDateParts day = DecodeDate(static_cast<TDateTime>(seconds / kSecondsPerDay));
    const bool wholeDay = date == DateOf(date);
    WideString text;
    text.reserve(wholeDay ? kDateLength : kDateLength + 1 + kTimeLength);
    AppendDigits(text, day.Year, 4);
    text += L'-';
    AppendDigits(text, day.Month);
    text += L'-';
    AppendDigits(text, day.Day);
    if (wholeDay) return text;
    text += L' ';
    AppendTime(text, seconds % kSecondsPerDay);
    return text;
}

/// To the nearest second, as "09:58:45"; a duration counts all its hours.
std::optional<WideString> TimeText(double days, bool ofDay) {
    if (days < 0 || days >= EncodeDate(9999, 12, 31)) return std::nullopt;
    long long seconds = std::llround(days * kSecondsPerDay);
    if (ofDay) seconds %= kSecondsPerDay;
    WideString text;
    text.reserve(kTimeLength);
    AppendTime(text, seconds);
    return text;
}

}  // namespace

void RaiseNoWorkbook() {
    throw EWorkbookError{"所选文件不是Excel 97-2003（xls）或更新版本（xlsx）的工作簿。"};
}

void RaiseDamagedWorkbook() {
    throw EWorkbookError{"Excel文件已损坏，无法读取。"};
}

void RaiseProtectedWorkbook() {
    throw EWorkbookError{"Excel文件设有密码，请取消密码后再导入。"};
}

void RaiseOversizedWorkbook() {
    throw EWorkbookError{"Excel文件的内容过多，请拆分后再导入。"};
}

void TSheetBuilder::AddSharedString(WideString text) {
    Claim(text.size());
    sharedStrings_.push_back(std::move(text));
}

void TSheetBuilder::AddNumberFormat(int id, std::wstring_view pattern) {
    Claim(0);
    numberFormats_[id] = {LeastDigitsOf(pattern), ShownBy(pattern)};
}

void TSheetBuilder::AddCellStyle(int numberFormatId) {
    Claim(0);
    styles_.push_back(numberFormatId);
}

void TSheetBuilder::AddText(TCellPlace place, WideString text) {
    Add(place.Row, {place.Column, std::move(text)});
}

void TSheetBuilder::AddSharedText(TCellPlace place, std::size_t index) {
    if (index >= sharedStrings_.size()) RaiseDamagedWorkbook();
    AddText(place, sharedStrings_[index]);
}

void TSheetBuilder::AddNumber(TCellPlace place, double value, std::size_t style) {
    if (!std::isfinite(value)) RaiseDamagedWorkbook();
    const NumberFormat format = FormatOf(style);
    auto moment = format.What == Shows::Date        ? DateText(value, datesFrom1904_)
                  : format.What == Shows::TimeOfDay ? TimeText(value, true)
                  : format.What == Shows::Duration  ? TimeText(value, false)
                                                    : std::nullopt;
    if (moment) return AddText(place, std::move(*moment));
    Add(place.Row,
        {place.Column, ToWide(NumberText(value, format.LeastDigits)), std::abs(value) >= kInexactFrom});
}

void TSheetBuilder::AddBoolean(TCellPlace place, bool value) {
    AddText(place, value ? L"TRUE" : L"FALSE");
}

TSheetRows TSheetBuilder::TakeRows() {
    const auto place = [](const PlacedCell& placed) { return std::pair{placed.Row, placed.Cell.Column}; };
    if (!std::ranges::is_sorted(cells_, {}, place)) std::ranges::stable_sort(cells_, {}, place);
    if (placesAreUnique_ && std::ranges::adjacent_find(cells_, {}, place) != cells_.end())
        RaiseDamagedWorkbook();

    TSheetRows rows;
    for (auto next = cells_.begin(); next != cells_.end();) {
        const auto end = std::ranges::upper_bound(next, cells_.end(), next->Row, {}, &PlacedCell::Row);
        TSheetRow& row = rows.emplace_back(TSheetRow{next->Row + 1, {}});
        row.Cells.reserve(end - next);
        for (; next != end; ++next) row.Cells.push_back(std::move(next->Cell));
    }
    cells_.clear();
    return rows;
}

TSheetBuilder::NumberFormat TSheetBuilder::FormatOf(std::size_t style) const {
    if (style >= styles_.size()) return {};
    const auto own = numberFormats_.find(styles_[style]);
    return own != numberFormats_.end() ? own->second : NumberFormat{0, ShownByBuiltInFormat(styles_[style])};
}

void TSheetBuilder::Add(int row, TSheetCell cell) {
    if (row < 0 || row >= kMaxRows || cell.Column < 0 || cell.Column >= kMaxColumns) RaiseDamagedWorkbook();
    if (cell.Text.empty()) return;
    Claim(cell.Text.size());
    cells_.push_back({row, std::move(cell)});
}

void TSheetBuilder::Claim(std::size_t characters) {
    claimed_ += kItemSize + characters * sizeof(wchar_t);
    if (claimed_ > kMaxMemory) RaiseOversizedWorkbook();
}

}  // namespace kv
