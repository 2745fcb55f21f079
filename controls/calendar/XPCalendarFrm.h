#pragma once

#include <array>

#include "controls/base/XPTillerImage.h"
#include "controls/base/XPTillerLabel.h"
#include "controls/edits/XPPopupCtl.h"
#include "controls/panels/XPTillerGridPanel.h"
#include "platform/forms/Form.h"
#include "platform/rtl/DateTime.h"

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

/// May refuse a day that the user picked.
using TCalendarSelectEvent = std::function<void(TObject* sender, bool& canSelect, TDateTime date)>;
/// May change the size and colour of a day's caption, or draw the cell itself and set `Handled`.
using TCalendarDrawEvent =
    std::function<void(TObject* sender, TCanvas& canvas, const TRect& rect, TCalendarData& data)>;

/// The month calendar that a date edit drops down. A click on a day of the shown month selects it and closes
/// the drop-down.
class TXPCalendarForm : public TForm {
public:
    TCalendarInfo& Calendar() const { return *calendar_; }
    /// Closed after a pick.
    void SetPopup(Ref<IXPPopupControl> popup) { popup_ = std::move(popup); }

    TCalendarSelectEvent OnSelectDate;
    TCalendarDrawEvent OnDrawCell;

    TXPTillerPanel* pnlHeaderArea = nullptr;
    TXPTillerLabel* lblMonth = nullptr;
    TXPTillerImage* imgPrevYear = nullptr;
    TXPTillerImage* imgPrevMonth = nullptr;
    TXPTillerImage* imgNextMonth = nullptr;
    TXPTillerImage* imgNextYear = nullptr;
    TXPTillerPanel* pnlWeekArea = nullptr;
    TXPTillerLabel* lblSeparate = nullptr;
    std::array<TXPTillerLabel*, kCalendarColumns> lblWeekdays{};  ///< Sunday to Saturday
    TXPTillerGridPanel* pnlDateArea = nullptr;

    // The form's handlers.
    void pnlDateAreaBeforeDrawGridCell(TCanvas& canvas, const TRect& rect, int column, int row,
                                       bool& drawBackground);
    void imgMouseEnter(TObject* sender);
    void imgMouseLeave(TObject* sender);
    void imgNextMonthClick(TObject*) { calendar_->NextMonth(); }
    void imgNextYearClick(TObject*) { calendar_->NextYear(); }
    void imgPrevMonthClick(TObject*) { calendar_->PrevMonth(); }
    void imgPrevYearClick(TObject*) { calendar_->PrevYear(); }
    void pnlDateAreaMouseMove(TObject* sender, TShiftState shift, TPoint at);
    void pnlDateAreaMouseLeave(TObject* sender);
    void pnlDateAreaClick(TObject* sender);

protected:
    void LoadLayout() override;
    void FormCreate() override;
    void FormDestroy() override;

private:
    /// Shows the calendar's date and colours.
    void RefreshView(TObject* sender = nullptr);
    /// The cell under the pointer: column and row.
    std::optional<TPoint> CellUnderCursor() const;
    TXPTillerImage* AddArrow(const char* name, const char* picture, TAlign align, int left);

    Owned<TCalendarInfo> calendar_;
    Ref<IXPPopupControl> popup_;
};

}  // namespace kv
