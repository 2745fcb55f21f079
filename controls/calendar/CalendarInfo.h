#pragma once

#include <array>

#include "platform/forms/Color.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Object.h"
#include "platform/rtl/Scope.h"

// What the month calendar shows, apart from the form that shows it.

namespace kv {

/// One day of the month grid, as it is to be drawn.
struct TCalendarData {
    /// At most 20 bytes.
    String Caption;
    TDateTime Date = 0;
    bool Selected = false;
    /// The mouse is over it; only days of the shown month are ever hot.
    bool Hover = false;
    bool CurrentMonth = false;
    bool Today = false;
    bool Weekend = false;
    bool HasSolarTerm = false;
    bool HasFestival = false;
    /// Set by a handler that has drawn the cell itself.
    bool Handled = false;
    /// In points.
    int FontSize = 11;
    TColor TextColor = clBlack;
};

inline constexpr int kCalendarRows = 6, kCalendarColumns = 7;
using TCalendarGrid = std::array<std::array<TCalendarData, kCalendarColumns>, kCalendarRows>;

/// The settings of a calendar, and the six weeks around its date. Every change of a setting rebuilds the
/// weeks; only a change of the date fires `OnChange`.
class TCalendarInfo : public TObject {
public:
    /// Takes everything from another `TCalendarInfo` but `OnChange`, without firing it. Throws
    /// `EConvertError` for anything else.
    void Assign(const TObject* source);

    /// The selected day; only the day is kept.
    TDateTime GetDate() const { return date_; }
    void SetDate(TDateTime value);
    void NextMonth() { SetDate(IncMonth(date_, 1)); }
    void PrevMonth() { SetDate(IncMonth(date_, -1)); }
    void NextYear() { SetDate(IncMonth(date_, 12)); }
    void PrevYear() { SetDate(IncMonth(date_, -12)); }

    const TCalendarGrid& Grid() const { return grid_; }
    TCalendarData& Cell(int column, int row) { return grid_[row][column]; }

    /// The header's date format. The header shows a new one with the next date.
    const String& GetMonthFmt() const { return monthFmt_; }
    void SetMonthFmt(const String& value) { monthFmt_ = value; }
    /// Today's cell shows `TodayCaption` in bold.
    bool GetShowToday() const { return showToday_; }
    void SetShowToday(bool value) { SetOption(showToday_, value); }
    /// Days on which a solar term begins show its name.
    bool GetShowJieQi() const { return showJieQi_; }
    void SetShowJieQi(bool value) { SetOption(showJieQi_, value); }
    /// Days of a festival show its name.
    bool GetShowJieRi() const { return showJieRi_; }
    void SetShowJieRi(bool value) { SetOption(showJieRi_, value); }
    const String& GetTodayCaption() const { return todayCaption_; }
    void SetTodayCaption(const String& value) { SetOption(todayCaption_, value); }

    TColor GetBackColor() const { return backColor_; }
    void SetBackColor(TColor value) { SetOption(backColor_, value); }
    TColor GetMonthBackColor() const { return monthBackColor_; }
    void SetMonthBackColor(TColor value) { SetOption(monthBackColor_, value); }
    TColor GetWeekBackColor() const { return weekBackColor_; }
    void SetWeekBackColor(TColor value) { SetOption(weekBackColor_, value); }
    TColor GetSelectBackColor() const { return selectBackColor_; }
    void SetSelectBackColor(TColor value) { SetOption(selectBackColor_, value); }
    TColor GetHoverBackColor() const { return hoverBackColor_; }
    void SetHoverBackColor(TColor value) { SetOption(hoverBackColor_, value); }
    TColor GetMonthTextColor() const { return monthTextColor_; }
    void SetMonthTextColor(TColor value) { SetOption(monthTextColor_, value); }
    TColor GetWeekTextColor() const { return weekTextColor_; }
    void SetWeekTextColor(TColor value) { SetOption(weekTextColor_, value); }
    TColor GetWeekendTextColor() const { return weekendTextColor_; }
    void SetWeekendTextColor(TColor value) { SetOption(weekendTextColor_, value); }
    TColor GetNotCurMonthTextColor() const { return notCurMonthTextColor_; }
    void SetNotCurMonthTextColor(TColor value) { SetOption(notCurMonthTextColor_, value); }
    TColor GetCurMonthDateTextColor() const { return curMonthDateTextColor_; }
    void SetCurMonthDateTextColor(TColor value) { SetOption(curMonthDateTextColor_, value); }
    TColor GetTodayTextColor() const { return todayTextColor_; }
    void SetTodayTextColor(TColor value) { SetOption(todayTextColor_, value); }
    TColor GetSelectTextColor() const { return selectTextColor_; }
    void SetSelectTextColor(TColor value) { SetOption(selectTextColor_, value); }
    TColor GetHoverTextColor() const { return hoverTextColor_; }
    void SetHoverTextColor(TColor value) { SetOption(hoverTextColor_, value); }

    TNotifyEvent OnChange;

private:
    template <class T>
    void SetOption(T& field, const T& value) {
        if (Changes(field, value)) Rebuild();
    }
    void Rebuild();

    String monthFmt_ = "yyyy年mm月";
    TCalendarGrid grid_{};
    TDateTime date_ = kMinDateTime;
    bool showToday_ = true;
    bool showJieQi_ = false;
    bool showJieRi_ = false;
    TColor backColor_ = clWhite;
    TColor monthBackColor_ = Rgb(65, 139, 202);
    TColor weekBackColor_ = Rgb(245, 245, 245);
    TColor selectBackColor_ = Rgb(65, 139, 202);
    TColor hoverBackColor_ = Rgb(65, 139, 202);
    TColor monthTextColor_ = clWhite;
    TColor weekTextColor_ = clBlack;
    TColor weekendTextColor_ = Rgb(255, 102, 0);
    TColor notCurMonthTextColor_ = Rgb(156, 156, 156);
    TColor curMonthDateTextColor_ = Rgb(69, 139, 190);
    TColor todayTextColor_ = Rgb(204, 43, 25);
    TColor selectTextColor_ = clWhite;
    TColor hoverTextColor_ = clWhite;
    String todayCaption_ = "今天";
};

/// Saturday and Sunday, with the platform's numbers of the weekdays.
constexpr bool IsWeekendDay(int weekday) {
    return weekday == wdSunday || weekday == wdSaturday;
}

}  // namespace kv
