#pragma once

#include "controls/base/KvCustomMaskEdit.h"
#include "controls/calendar/XPCalendarFrm.h"
#include "controls/edits/XPButtonEdit.h"

namespace kv {

class TXPCustomDateEdit;

/// Turns a text into a date; false when it could not.
using TXPStrToDateEvent = std::function<bool(const String& dateText, TDateTime& date)>;
/// May refuse a day picked in the calendar.
using TXPSelectDateEvent = std::function<void(TObject* sender, TDateTime date, bool& canSelect)>;
/// May change or take over the drawing of one day of the calendar.
using TXPDrawDateCaptionEvent =
    std::function<void(TObject* sender, TCanvas& canvas, const TRect& rect, TCalendarData& data)>;

/// The masked edit inside a date edit.
class TBEIntenalMaskEdit : public TKvCustomMaskEdit {
public:
    TBEIntenalMaskEdit() { ControlStyle.Exclude(csSetCaption); }
};

/// A masked edit for a date of year, month and day, typed as eight digits, whose button drops a month
/// calendar down. Whatever is written into the edit is a date formatted with `DateFmt`.
class TXPCustomDateEdit : public TXPCustomPopupButtonEdit {
public:
    void AfterConstruction() override;

    TBEIntenalMaskEdit& EditControl() const { return *maskEdit_; }
    TXPCalendarForm& CalendarForm() const { return *calendarForm_; }

    /// Takes a date that the user has typed first. Only the day is kept.
    TDateTime GetDate();
    /// Wins over anything typed before.
    void SetDate(TDateTime value);
    const String& GetDateFmt() const { return dateFmt_; }
    void SetDateFmt(const String& value);
    const String& GetDateMask() const { return dateMask_; }
    void SetDateMask(const String& value);
    /// The drop-down's settings; setting copies them.
    TCalendarInfo& GetCalendar() const { return calendarForm_->Calendar(); }
    void SetCalendar(const TCalendarInfo& value) { GetCalendar().Assign(&value); }

    TXPStrToDateEvent OnStrToDate;
    TXPSelectDateEvent OnSelectDate;
    TXPDrawDateCaptionEvent OnDrawDateCaption;

protected:
    TKvCustomEdit* CreateEdit() override;
    void DoPopup() override;
    void DoClose() override;
    virtual void DoSelectDate(TObject* sender, bool& canSelect, TDateTime date);
    virtual void DoLoadButtonImage();

private:
    /// The text as it stands, or today when it holds no date; today is then written into the edit too.
    TDateTime DateToOpenOn();
    void ShowDate(TDateTime value);

    Weak<TBEIntenalMaskEdit> maskEdit_;
    Weak<TXPCalendarForm> calendarForm_;
    String dateFmt_ = "yyyymmdd";
    String dateMask_ = "!0000-00-00;0;_";
};

class TXPTillerDateEdit : public TXPCustomDateEdit {};

}  // namespace kv
