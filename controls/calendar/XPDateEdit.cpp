/*
 * Couples a masked edit with the drop-down calendar, whose `TCalendarInfo` holds the actual date.
 * Typed text reaches the calendar only when `GetDate` finds the edit modified or when the popup
 * opens, and `ShowDate` writes the date back as text. A picked day is set by the calendar form
 * itself, and `DoClose` then brings the text up to date.
 */
#include "controls/calendar/XPDateEdit.h"

#include "platform/png/PngObject.h"

namespace kv {
namespace {

constexpr char kButtonPicture[] = "XPDateEdit";
/// The digits of a date as the default format writes it, which the mask shows with dashes.
constexpr std::size_t kYearDigits = 4, kMonthDigits = 2, kDayDigits = 2;

}  // namespace

void TXPCustomDateEdit::AfterConstruction() {
    calendarForm_ = Create<TXPCalendarForm>();
    calendarForm_->OnSelectDate = Handler(this, &TXPCustomDateEdit::DoSelectDate);
    calendarForm_->OnDrawCell = [this](TObject*, TCanvas& canvas, const TRect& rect, TCalendarData& data) {
        Fire(OnDrawDateCaption, this, canvas, rect, data);
    };
    TXPCustomPopupButtonEdit::AfterConstruction();
    SetPopupControl(calendarForm_.Get());
    calendarForm_->SetPopup(Popup());
    // `CreateEdit` must have run by now. The mask comes before the text, so that the text is
    // fitted to it.
    maskEdit_->SetEditMask(dateMask_);
    maskEdit_->SetText(FormatDateTime(dateFmt_, Now()));
    DoLoadButtonImage();
}

TKvCustomEdit* TXPCustomDateEdit::CreateEdit() {
    maskEdit_ = Create<TBEIntenalMaskEdit>();
    return maskEdit_.Get();
}

// A picture that cannot be loaded is only logged, and construction goes on.
void TXPCustomDateEdit::DoLoadButtonImage() {
    try {
        ButtonControl().Glyph().Assign(TPNGObject::FromResource(kButtonPicture));
    } catch (const Exception& error) {
        DebugOutput(String{"[TXPCustomDateEdit.DoLoadButtonImage]"} + error.what());
    }
}

// Text that does not convert leaves the calendar's date unchanged, and is not tried again because
// the modified flag is cleared either way. An `OnStrToDate` handler replaces the built-in
// conversion entirely.
TDateTime TXPCustomDateEdit::GetDate() {
    if (maskEdit_->GetModified()) {
        const String typed = maskEdit_->GetEditText();
        if (OnStrToDate) {
            TDateTime date = 0;
            if (OnStrToDate(typed, date)) GetCalendar().SetDate(date);
        } else if (const std::optional<TDateTime> date = TryStrToDate(typed)) {
            GetCalendar().SetDate(*date);
        }
        maskEdit_->SetModified(false);
    }
    return DateOf(GetCalendar().GetDate());
}

void TXPCustomDateEdit::SetDate(TDateTime value) {
    // What the user typed before is no longer wanted.
    maskEdit_->SetModified(false);
    GetCalendar().SetDate(value);
    ShowDate(GetDate());
}

void TXPCustomDateEdit::SetDateFmt(const String& value) {
    // The new format is already stored when `ShowDate` runs, and `GetDate` first takes in anything
    // typed.
    if (!Changes(dateFmt_, value)) return;
    ShowDate(GetDate());
}

void TXPCustomDateEdit::SetDateMask(const String& value) {
    if (Changes(dateMask_, value)) maskEdit_->SetEditMask(value);
}

void TXPCustomDateEdit::ShowDate(TDateTime value) {
    maskEdit_->SetText(FormatDateTime(dateFmt_, value));
}

TDateTime TXPCustomDateEdit::DateToOpenOn() {
    const String digits = maskEdit_->GetText();
    std::optional<TDateTime> date;
    if (OnStrToDate) {
        TDateTime converted = 0;
        // "20240501" is split into "2024", "05" and "01" and converted as "2024-05-01"; any other
        // length counts as no date.
        if (OnStrToDate(digits, converted)) date = converted;
    } else if (digits.size() == kYearDigits + kMonthDigits + kDayDigits) {
        // Year, month and day in that order, whatever the machine's own date format.
        date = TryStrToDate(digits.substr(0, kYearDigits) + "-" + digits.substr(kYearDigits, kMonthDigits) +
                            "-" + digits.substr(kYearDigits + kMonthDigits));
    }
    if (date) return *date;
    const TDateTime today = Now();
    ShowDate(today);
    return today;
}

void TXPCustomDateEdit::DoPopup() {
    // Moves the calendar to the text's date before it becomes visible.
    SetDate(DateToOpenOn());
    TXPCustomPopupButtonEdit::DoPopup();
}

void TXPCustomDateEdit::DoClose() {
    TXPCustomPopupButtonEdit::DoClose();
    ShowDate(GetDate());
}

// Passes the pick on with the edit as sender, and with the last two arguments swapped.
void TXPCustomDateEdit::DoSelectDate(TObject*, bool& canSelect, TDateTime date) {
    if (OnSelectDate) OnSelectDate(this, date, canSelect);
}

}  // namespace kv
