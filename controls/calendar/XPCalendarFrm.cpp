/*
 * Builds a borderless month calendar from panels, labels and arrow images, and shows in it the
 * state of one `TCalendarInfo`. The calendar's `OnChange` leads to `RefreshView`, which updates
 * captions and colours and invalidates the grid; the cells themselves are read from the calendar
 * while the grid draws. Arrow clicks go straight to the calendar, whereas mouse moves write hover
 * flags into its cells and repaint. A click on a day of the shown month passes through
 * `OnSelectDate`, then sets the date and closes the popup. The layout and the calendar must both
 * exist before `RefreshView` runs.
 */
#include "controls/calendar/XPCalendarFrm.h"

#include "platform/png/PngObject.h"
#include "platform/rtl/Format.h"

namespace kv {
namespace {

// With the constants below, the grid gets 196 - 28 - 24 = 144 pixels of height and 210 - 2 * 5 =
// 200 of width.
constexpr TSize kClientSize{210, 196};
constexpr int kHeaderHeight = 28, kWeekHeight = 24, kArrowWidth = 20;
constexpr int kSeparatorWidth = 5, kWeekdayWidth = 28, kGridPadding = 5;
/// Font heights in pixels: the form's, the header's and the weekdays', and the day numbers'.
constexpr int kFormFontHeight = 12, kTitleFontHeight = 13, kDayFontHeight = 15;
/// Shares of the day grid in percent. The last column takes what makes 100.
constexpr double kColumnShare = 14.28, kLastColumnShare = 14.32, kRowShare = 16.7;
// Indexed by grid column, so Sunday must stay first; `RefreshView` relies on the same order for
// the weekend colours.
constexpr const char* kWeekdayNames[] = {"日", "一", "二", "三", "四", "五", "六"};
constexpr const char* kWeekdayLabels[] = {"lblSun", "lblMon", "lblTue", "lblWed",
                                          "lblThu", "lblFri", "lblSat"};

// A negative height asks for the height of the characters themselves; a positive one would count
// the internal leading too and give smaller text.
void SetFont(TFont& font, int pixels, TColor color, TFontStyles style = {}) {
    font.SetName("微软雅黑");
    font.SetHeight(-pixels);
    font.SetColor(color);
    font.SetStyle(style);
}

}  // namespace

// Runs without touching `calendar_`, so the date and the calendar's colours come only with
// `RefreshView`.
void TXPCalendarForm::LoadLayout() {
    SetName("XPCalendarForm");
    SetCaption("日历窗口");
    SetBorderStyle(bsNone);
    SetClientSize(kClientSize.cx, kClientSize.cy);
    SetColor(clWhite);
    SetFont(Font(), kFormFontHeight, clBlack);

    pnlHeaderArea = Create<TXPTillerPanel>();
    pnlHeaderArea->SetName("pnlHeaderArea");
    pnlHeaderArea->SetParent(this);
    pnlHeaderArea->SetBounds(0, 0, kClientSize.cx, kHeaderHeight);
    pnlHeaderArea->SetAlign(alTop);
    pnlHeaderArea->SetColor(Rgb(65, 139, 202));

    lblMonth = Create<TXPTillerLabel>();
    lblMonth->SetName("lblMonth");
    lblMonth->SetParent(pnlHeaderArea);
    lblMonth->SetAutoSize(false);
    lblMonth->SetAlign(alClient);
    lblMonth->SetAlignment(taCenter);
    lblMonth->SetLayout(tlCenter);
    SetFont(lblMonth->Font(), kTitleFontHeight, clWhite, {fsBold});

    // Each side fills from its edge inwards, so the year arrows are the outer ones.
    imgPrevYear = AddArrow("imgPrevYear", "CALENDAR_PREV_YEAR", alLeft, 0);
    imgPrevMonth = AddArrow("imgPrevMonth", "CALENDAR_PREV_MONTH", alLeft, kArrowWidth);
    // The start positions 190 and 170 place the year arrow to the right of the month arrow,
    // mirroring 0 and 20 on the left side.
    imgNextYear = AddArrow("imgNextYear", "CALENDAR_NEXT_YEAR", alRight, kClientSize.cx - kArrowWidth);
    imgNextMonth = AddArrow("imgNextMonth", "CALENDAR_NEXT_MONTH", alRight, kClientSize.cx - 2 * kArrowWidth);
    imgPrevYear->OnClick = Handler(this, &TXPCalendarForm::imgPrevYearClick);
    imgPrevMonth->OnClick = Handler(this, &TXPCalendarForm::imgPrevMonthClick);
    imgNextMonth->OnClick = Handler(this, &TXPCalendarForm::imgNextMonthClick);
    imgNextYear->OnClick = Handler(this, &TXPCalendarForm::imgNextYearClick);

    pnlWeekArea = Create<TXPTillerPanel>();
    pnlWeekArea->SetName("pnlWeekArea");
    pnlWeekArea->SetParent(this);
    // Starting below the header keeps this second top-aligned panel under the first when the form
    // aligns them.
    pnlWeekArea->SetBounds(0, kHeaderHeight, kClientSize.cx, kWeekHeight);
    pnlWeekArea->SetAlign(alTop);
    pnlWeekArea->SetColor(Rgb(245, 245, 245));

    lblSeparate = Create<TXPTillerLabel>();
    lblSeparate->SetName("lblSeparate");
    lblSeparate->SetParent(pnlWeekArea);
    lblSeparate->SetAutoSize(false);
    // This blank strip is as wide as the grid's left padding, so the first weekday label starts
    // where the first column does. Labels are 28 pixels wide and columns about 28.56, so the last
    // label is off by little more than 3 pixels.
    lblSeparate->SetBounds(0, 0, kSeparatorWidth, kWeekHeight);
    for (int day = 0; day < kCalendarColumns; ++day) {
        TXPTillerLabel& label = *Create<TXPTillerLabel>();
        label.SetName(kWeekdayLabels[day]);
        label.SetParent(pnlWeekArea);
        label.SetAutoSize(false);
        label.SetBounds(kSeparatorWidth + day * kWeekdayWidth, 0, kWeekdayWidth, kWeekHeight);
        label.SetAlignment(taCenter);
        label.SetLayout(tlCenter);
        label.SetCaption(kWeekdayNames[day]);
        SetFont(label.Font(), kTitleFontHeight, clBlack);
        lblWeekdays[day] = &label;
    }

    pnlDateArea = Create<TXPTillerGridPanel>();
    pnlDateArea->SetName("pnlDateArea");
    pnlDateArea->SetParent(this);
    pnlDateArea->SetBounds(0, kHeaderHeight + kWeekHeight, kClientSize.cx,
                           kClientSize.cy - kHeaderHeight - kWeekHeight);
    pnlDateArea->SetAlign(alClient);
    pnlDateArea->SetColor(clWhite);
    pnlDateArea->Padding().SetSides(kGridPadding, 0, kGridPadding, 0);
    pnlDateArea->Font().SetName("Arial");
    pnlDateArea->Font().SetHeight(-kDayFontHeight);
    {
        TColumnCollection& columns = pnlDateArea->ColumnCollection();
        const auto update = UpdateScope(columns);
        columns.Clear();
        // Six columns of 14.28 make 85.68, and the last one's 14.32 brings the sum to 100.
        for (int column = 0; column < kCalendarColumns; ++column)
            columns.Add().SetValue(column + 1 < kCalendarColumns ? kColumnShare : kLastColumnShare);
        TRowCollection& rows = pnlDateArea->RowCollection();
        const auto rowUpdate = UpdateScope(rows);
        rows.Clear();
        for (int row = 0; row < kCalendarRows; ++row) rows.Add().SetValue(kRowShare);
    }
    pnlDateArea->OnBeforeDrawGridCell = Handler(this, &TXPCalendarForm::pnlDateAreaBeforeDrawGridCell);
    pnlDateArea->OnClick = Handler(this, &TXPCalendarForm::pnlDateAreaClick);
    pnlDateArea->OnMouseMove = Handler(this, &TXPCalendarForm::pnlDateAreaMouseMove);
    pnlDateArea->OnMouseLeave = Handler(this, &TXPCalendarForm::pnlDateAreaMouseLeave);
}

// Needs `pnlHeaderArea` to exist already. `picture` names the normal image's resource, and the
// hover image is found under the same name with "_HOVER" added.
TXPTillerImage* TXPCalendarForm::AddArrow(const char* name, const char* picture, TAlign align, int left) {
    TXPTillerImage& image = *Create<TXPTillerImage>();
    image.SetName(name);
    image.SetParent(pnlHeaderArea);
    image.SetBounds(left, 0, kArrowWidth, kHeaderHeight);
    image.SetAlign(align);
    image.Cursor = crHandPoint;
    // The order fixes the image indices: 0 is normal and 1 is hover, as `imgMouseEnter` and
    // `imgMouseLeave` expect.
    for (const String& resource : {String{picture}, picture + String{"_HOVER"}}) {
        TXPTillerImageItem& item = image.ImageList().Add();
        item.SetCenter(true);
        item.Picture().Assign(TPNGObject::FromResource(resource));
    }
    image.SetImageIndex(0);
    image.OnMouseEnter = Handler(this, &TXPCalendarForm::imgMouseEnter);
    image.OnMouseLeave = Handler(this, &TXPCalendarForm::imgMouseLeave);
    return &image;
}

void TXPCalendarForm::FormCreate() {
    calendar_ = Make<TCalendarInfo>();
    // Attached before the first date is set, so that a change reported by that call already fills
    // the view.
    calendar_->OnChange = Handler(this, &TXPCalendarForm::RefreshView);
    calendar_->SetDate(Now());
}

void TXPCalendarForm::FormDestroy() {
    calendar_ = nullptr;
}

// Dereferences `calendar_` without a test, so it may run only between `FormCreate` and
// `FormDestroy`.
void TXPCalendarForm::RefreshView(TObject*) {
    const TCalendarInfo& info = *calendar_;
    lblMonth->SetCaption(FormatDateTime(info.GetMonthFmt(), info.GetDate()));
    pnlDateArea->SetColor(info.GetBackColor());
    pnlHeaderArea->SetColor(info.GetMonthBackColor());
    pnlWeekArea->SetColor(info.GetWeekBackColor());
    lblMonth->Font().SetColor(info.GetMonthTextColor());
    // `IsWeekendDay` is given days from 1 for Sunday to 7 for Saturday, while the labels count
    // from 0.
    for (int day = 0; day < kCalendarColumns; ++day)
        lblWeekdays[day]->Font().SetColor(IsWeekendDay(day + 1) ? info.GetWeekendTextColor()
                                                                : info.GetWeekTextColor());
    pnlDateArea->Invalidate();
}

// Draws one day from a copy of its cell, so whatever an `OnDrawCell` handler changes lasts for
// this paint only.
void TXPCalendarForm::pnlDateAreaBeforeDrawGridCell(TCanvas& canvas, const TRect& rect, int column, int row,
                                                    bool&) {
    // Keeps the indices within the calendar's table, and draws nothing while there is no calendar.
    if (!calendar_ || row >= kCalendarRows || column >= kCalendarColumns) return;
    const TCalendarInfo& info = *calendar_;
    TCalendarData data = info.Grid()[row][column];
    // Taken before the event, so a handler can alter colour and size but not the text that is
    // drawn below.
    const String caption = data.Caption;
    // Cleared so that only the handler called now can claim the cell.
    data.Handled = false;
    if (OnDrawCell) {
        OnDrawCell(this, canvas, rect, data);
        if (data.Handled) return;
    }

    canvas.Font().SetColor(data.TextColor);
    canvas.Font().SetSize(data.FontSize);
    canvas.Font().SetStyle(data.Today && info.GetShowToday() ? TFontStyles{fsBold} : TFontStyles{});
    // Hover wins over selection where both hold. Either one replaces the text colour, including
    // one that a handler has just set.
    if (data.Hover || data.Selected) {
        const TColor back = data.Hover ? info.GetHoverBackColor() : info.GetSelectBackColor();
        canvas.Font().SetColor(data.Hover ? info.GetHoverTextColor() : info.GetSelectTextColor());
        const TColor brush = canvas.Brush().GetColor();
        canvas.Pen().SetColor(back);
        canvas.Brush().SetColor(back);
        canvas.Brush().SetStyle(bsSolid);
        // Inset by a pixel on each side, so highlights of neighbouring cells do not touch.
        canvas.RoundRect({rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1}, 2, 2);
        canvas.Brush().SetColor(brush);
    }
    // With a solid brush the text output would fill its rectangle and cover the highlight.
    canvas.Brush().SetStyle(bsClear);
    // Measured only now, because size and bold style change the extent. A text 12 wide in a cell
    // 28 wide starts (28 - 12) / 2 = 8 pixels in.
    const TSize extent = canvas.TextExtent(caption);
    canvas.TextRect(rect, rect.Left + (rect.Width() - extent.cx) / 2,
                    rect.Top + (rect.Height() - extent.cy) / 2, caption);
}

// Shared by the four arrows, which is why the image is taken from `sender`.
void TXPCalendarForm::imgMouseEnter(TObject* sender) {
    if (auto* image = dynamic_cast<TXPTillerImage*>(sender)) image->SetImageIndex(1);
}

void TXPCalendarForm::imgMouseLeave(TObject* sender) {
    if (auto* image = dynamic_cast<TXPTillerImage*>(sender)) image->SetImageIndex(0);
}

// Asks for the current pointer position instead of taking one as a parameter, since the click
// event brings none. The result holds the column in X and the row in Y, and is empty when the
// pointer is over no cell.
std::optional<TPoint> TXPCalendarForm::CellUnderCursor() const {
    TPoint at = pnlDateArea->ScreenToClient(CursorPos());
    // The grid counts from the edge of its client area, and its cells start after the padding.
    at.X -= pnlDateArea->Padding().GetLeft();
    // For example, 30 pixels from the edge becomes 25 and falls into the first column, about 28.56
    // wide; without the shift it would count as the second. The top padding is 0, so Y needs no
    // such step.
    const TColumnItem* column = pnlDateArea->ColumnAtPoint(at);
    const TRowItem* row = pnlDateArea->RowAtPoint(at);
    if (!column || !row) return std::nullopt;
    return TPoint{column->Index(), row->Index()};
}

// Rewrites the flag of every cell, so at most one stays hot, and none when the pointer is on a day
// of a neighbouring month. Off the cells the flags stay as they are until the mouse leaves.
void TXPCalendarForm::pnlDateAreaMouseMove(TObject*, TShiftState, TPoint) {
    const std::optional<TPoint> hot = CellUnderCursor();
    if (!hot) return;
    for (int row = 0; row < kCalendarRows; ++row)
        for (int column = 0; column < kCalendarColumns; ++column) {
            // `Cell` takes the column first, unlike `Grid()`, which is indexed by row first.
            TCalendarData& cell = calendar_->Cell(column, row);
            cell.Hover = TPoint{column, row} == *hot && cell.CurrentMonth;
        }
    pnlDateArea->Repaint();
}

void TXPCalendarForm::pnlDateAreaMouseLeave(TObject*) {
    for (int row = 0; row < kCalendarRows; ++row)
        for (int column = 0; column < kCalendarColumns; ++column) calendar_->Cell(column, row).Hover = false;
    pnlDateArea->Repaint();
}

// Days of the neighbouring months are ignored, and a handler of `OnSelectDate` can refuse the
// others; in both cases the popup stays open.
void TXPCalendarForm::pnlDateAreaClick(TObject* sender) {
    const std::optional<TPoint> at = CellUnderCursor();
    if (!at) return;
    const TCalendarData& cell = calendar_->Cell(at->X, at->Y);
    if (!cell.CurrentMonth) return;
    // Copied because `cell` refers into the calendar, whose cells may be refilled when the date
    // changes.
    const TDateTime date = cell.Date;
    if (OnSelectDate) {
        bool canSelect = true;
        OnSelectDate(sender, canSelect, date);
        if (!canSelect) return;
    }
    // Set before the popup closes, because `TXPCustomDateEdit::DoClose` writes the calendar's date
    // into the edit.
    calendar_->SetDate(date);
    if (popup_) popup_->ClosePopup();
}

}  // namespace kv
