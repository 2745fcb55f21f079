#pragma once

#include "controls/base/XPTillerImage.h"
#include "controls/base/XPTillerLabel.h"
#include "controls/calendar/CalendarInfo.h"
#include "controls/edits/XPPopupCtl.h"
#include "controls/panels/XPTillerGridPanel.h"
#include "platform/forms/Form.h"

namespace kv {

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
