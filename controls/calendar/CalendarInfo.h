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
    TDateTime GetDate() const { return state_.Date; }
    void SetDate(TDateTime value);
    void NextMonth() { SetDate(IncMonth(state_.Date, 1)); }
    void PrevMonth() { SetDate(IncMonth(state_.Date, -1)); }
    void NextYear() { SetDate(IncMonth(state_.Date, 12)); }
    void PrevYear() { SetDate(IncMonth(state_.Date, -12)); }

    const TCalendarGrid& Grid() const { return state_.Grid; }
    TCalendarData& Cell(int column, int row) { return state_.Grid[row][column]; }

    /// The header's date format. The header shows a new one with the next date.
    const String& GetMonthFmt() const { return state_.MonthFmt; }
    void SetMonthFmt(const String& value) { state_.MonthFmt = value; }
    /// Today's cell shows `TodayCaption` in bold.
    bool GetShowToday() const { return state_.ShowToday; }
    void SetShowToday(bool value) { SetOption(state_.ShowToday, value); }
    /// Days on which a solar term begins show its name.
    bool GetShowJieQi() const { return state_.ShowJieQi; }
    void SetShowJieQi(bool value) { SetOption(state_.ShowJieQi, value); }
    /// Days of a festival show its name.
    bool GetShowJieRi() const { return state_.ShowJieRi; }
    void SetShowJieRi(bool value) { SetOption(state_.ShowJieRi, value); }
    const String& GetTodayCaption() const { return state_.TodayCaption; }
    void SetTodayCaption(const String& value) { SetOption(state_.TodayCaption, value); }

    TColor GetBackColor() const { return state_.BackColor; }
    void SetBackColor(TColor value) { SetOption(state_.BackColor, value); }
    TColor GetMonthBackColor() const { return state_.MonthBackColor; }
    void SetMonthBackColor(TColor value) { SetOption(state_.MonthBackColor, value); }
    TColor GetWeekBackColor() const { return state_.WeekBackColor; }
    void SetWeekBackColor(TColor value) { SetOption(state_.WeekBackColor, value); }
    TColor GetSelectBackColor() const { return state_.SelectBackColor; }
    void SetSelectBackColor(TColor value) { SetOption(state_.SelectBackColor, value); }
    TColor GetHoverBackColor() const { return state_.HoverBackColor; }
    void SetHoverBackColor(TColor value) { SetOption(state_.HoverBackColor, value); }
    TColor GetMonthTextColor() const { return state_.MonthTextColor; }
    void SetMonthTextColor(TColor value) { SetOption(state_.MonthTextColor, value); }
    TColor GetWeekTextColor() const { return state_.WeekTextColor; }
    void SetWeekTextColor(TColor value) { SetOption(state_.WeekTextColor, value); }
    TColor GetWeekendTextColor() const { return state_.WeekendTextColor; }
    void SetWeekendTextColor(TColor value) { SetOption(state_.WeekendTextColor, value); }
    TColor GetNotCurMonthTextColor() const { return state_.NotCurMonthTextColor; }
    void SetNotCurMonthTextColor(TColor value) { SetOption(state_.NotCurMonthTextColor, value); }
    TColor GetCurMonthDateTextColor() const { return state_.CurMonthDateTextColor; }
    void SetCurMonthDateTextColor(TColor value) { SetOption(state_.CurMonthDateTextColor, value); }
    TColor GetTodayTextColor() const { return state_.TodayTextColor; }
    void SetTodayTextColor(TColor value) { SetOption(state_.TodayTextColor, value); }
    TColor GetSelectTextColor() const { return state_.SelectTextColor; }
    void SetSelectTextColor(TColor value) { SetOption(state_.SelectTextColor, value); }
    TColor GetHoverTextColor() const { return state_.HoverTextColor; }
    void SetHoverTextColor(TColor value) { SetOption(state_.HoverTextColor, value); }

    TNotifyEvent OnChange;

private:
    template <class T>
    void SetOption(T& field, const T& value) {
        if (Changes(field, value)) Rebuild();
    }
    void Rebuild();

    /// Everything that `Assign` copies.
    struct TState {
        String MonthFmt = "yyyy年mm月";
        TCalendarGrid Grid{};
        TDateTime Date = kMinDateTime;
        bool ShowToday = true;
        bool ShowJieQi = false;
        bool ShowJieRi = false;
        TColor BackColor = clWhite;
        TColor MonthBackColor = Rgb(65, 139, 202);
        TColor WeekBackColor = Rgb(245, 245, 245);
        TColor SelectBackColor = Rgb(65, 139, 202);
        TColor HoverBackColor = Rgb(65, 139, 202);
        TColor MonthTextColor = clWhite;
        TColor WeekTextColor = clBlack;
        TColor WeekendTextColor = Rgb(255, 102, 0);
        TColor NotCurMonthTextColor = Rgb(156, 156, 156);
        TColor CurMonthDateTextColor = Rgb(69, 139, 190);
        TColor TodayTextColor = Rgb(204, 43, 25);
        TColor SelectTextColor = clWhite;
        TColor HoverTextColor = clWhite;
        String TodayCaption = "今天";
    };

    TState state_;
};

/// Saturday and Sunday, with the platform's numbers of the weekdays.
constexpr bool IsWeekendDay(int weekday) {
    return weekday == wdSunday || weekday == wdSaturday;
}

}  // namespace kv
