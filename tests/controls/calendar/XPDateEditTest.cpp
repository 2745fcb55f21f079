/*
 * Drives a date edit and its drop-down calendar on a real form with keys, mouse and clipboard,
 * then checks text, date, pixels and window positions. The fixture pins the clock, builds the edit
 * and logs its popup, close and cancel events in one string, so a test can compare their order.
 * Most tests drop the calendar, act on it and wait for it to go, because dropping and closing are
 * not taken to be finished when the click returns.
 */
#include "controls/calendar/XPDateEdit.h"

#include "platform/rtl/Scope.h"
#include "tests/support/Desktop.h"
#include "tests/support/Paths.h"

namespace kv {
namespace {

class DateEdit : public FormTest {
protected:
    DateEdit() {
        // The clock member is set before this body runs, so the edit is created with the pinned
        // day as today.
        edit = &Add<TXPTillerDateEdit>(Bounds(20, 20, 130, 24));
        edit->OnClose = [this](TObject*) { events += "close "; };
        edit->OnCancel = [this](TObject*) { events += "cancel "; };
        edit->OnPopup = [this](TObject*) { events += "popup "; };
        ShowAndWait(*form);
    }

    TXPCalendarForm& Calendar() { return edit->CalendarForm(); }
    bool Dropped() { return Calendar().GetParent() != nullptr; }

    void Drop() {
        Click(edit->ButtonControl());
        // Waiting for the parent alone is not enough: the keys that tests press next go to the
        // active window. A failed ASSERT_TRUE leaves only Drop, and the calling test runs on.
        ASSERT_TRUE(WaitUntil(
            [this] { return Dropped() && GetActiveWindow() == Calendar().ParentForm()->Handle(); }));
    }

    /// The centre of a date's cell, in the grid panel's client area.
    TPoint CellCentre(TDateTime date) {
        const TCalendarGrid& grid = Calendar().Calendar().Grid();
        TXPTillerGridPanel& panel = *Calendar().pnlDateArea;
        for (int row = 0; row < kCalendarRows; ++row) {
            for (int column = 0; column < kCalendarColumns; ++column) {
                if (grid[row][column].Date != date) continue;
                // Cells differ in width, so the sizes before the cell are added up. 10 June 2014
                // is in row 2, column 2: X is the left padding + 2 * 28 + 14, and Y is 2 * 24 + 12
                // = 60.
                TPoint at{panel.Padding().GetLeft(), 0};
                for (int before = 0; before < column; ++before) at.X += panel.CellSizeAt(before, row).cx;
                for (int before = 0; before < row; ++before) at.Y += panel.CellSizeAt(column, before).cy;
                const TSize size = panel.CellSizeAt(column, row);
                return {at.X + size.cx / 2, at.Y + size.cy / 2};
            }
        }
        ADD_FAILURE() << "the calendar does not show " << FormatDateTime("yyyy-mm-dd", date);
        return {};
    }

    void ClickDay(TDateTime date) { Click(*Calendar().pnlDateArea, CellCentre(date)); }

    void TypeInto(StringView digits) {
        edit->EditControl().SetFocus();
        // Home puts the caret on the first place of the mask, so eight digits replace the whole
        // date; the mask supplies the dashes.
        PressKey(VK_HOME);
        TypeText(digits);
    }

    TDateTime now = EncodeDate(2014, 6, 18) + 0.4;
    const ScopedValue<std::function<TDateTime()>> clock{Clock, [this] { return now; }};
    TXPTillerDateEdit* edit = nullptr;
    String events;
};

TEST_F(DateEdit, StartsOnTodayWithItsCalendarButton) {
    EXPECT_EQ(edit->EditControl().GetEditText(), "2014-06-18");
    // The 0 in the mask keeps the dashes out of GetText, while GetEditText shows them.
    EXPECT_EQ(edit->GetText(), "20140618");
    EXPECT_EQ(edit->GetDate(), EncodeDate(2014, 6, 18));
    EXPECT_EQ(edit->GetDateFmt(), "yyyymmdd");
    EXPECT_EQ(edit->GetDateMask(), "!0000-00-00;0;_");
    EXPECT_EQ(edit->ButtonControl().Glyph().Width(), 80);
    EXPECT_EQ(edit->GetCalendar().GetMonthFmt(), "yyyy年mm月");
    EXPECT_FALSE(Calendar().GetVisible());
}

TEST_F(DateEdit, TakesADateTypedOrPasted) {
    TStringDynArray asked;
    TypeInto("20200106");
    EXPECT_EQ(edit->EditControl().GetEditText(), "2020-01-06");
    EXPECT_EQ(edit->GetDate(), EncodeDate(2020, 1, 6));

    SetClipboardText(L"20211231");
    PressKey(VK_HOME);
    PressKey('V', {ssCtrl});
    EXPECT_EQ(edit->EditControl().GetEditText(), "2021-12-31");
    EXPECT_EQ(edit->GetDate(), EncodeDate(2021, 12, 31));

    // An impossible date leaves the last good one.
    TypeInto("20201301");
    EXPECT_EQ(edit->GetDate(), EncodeDate(2021, 12, 31));

    edit->OnStrToDate = [&](const String& text, TDateTime& date) {
        asked.push_back(text);
        date = EncodeDate(1999, 9, 9);
        return true;
    };
    TypeInto("20200106");
    EXPECT_EQ(edit->GetDate(), EncodeDate(1999, 9, 9));
    // The second call must not ask the handler again: a text is converted once and the result kept
    // until the text changes.
    EXPECT_EQ(edit->GetDate(), EncodeDate(1999, 9, 9));
    EXPECT_EQ(asked, TStringDynArray{"2020-01-06"});

    // A date set in code wins over what was typed before.
    TypeInto("20200106");
    edit->SetDate(EncodeDate(2022, 2, 2) + 0.5);
    EXPECT_EQ(edit->GetDate(), EncodeDate(2022, 2, 2));
    EXPECT_EQ(edit->EditControl().GetEditText(), "2022-02-02");
    // SetDate drops the typed text unconverted, so the handler has still been asked only once.
    EXPECT_EQ(asked.size(), 1u);

    edit->SetDateFmt("yyyyddmm");
    EXPECT_EQ(edit->EditControl().GetEditText(), "2022-02-02");
    // 2 February reads the same with day and month swapped; 4 March does not, and comes out as
    // 2022-04-03.
    edit->SetDate(EncodeDate(2022, 3, 4));
    EXPECT_EQ(edit->EditControl().GetEditText(), "2022-04-03");
}

TEST_F(DateEdit, PicksADayInItsCalendar) {
    TypeInto("20200615");
    Drop();
    EXPECT_EQ(events, "popup ");
    EXPECT_EQ(Calendar().lblMonth->GetCaption(), "2020年06月");
    EXPECT_EQ(Calendar().Calendar().GetDate(), EncodeDate(2020, 6, 15));
    EXPECT_EQ(Calendar().GetName(), "PopupControl36E292A08DF04519B56B499F245039C5");
    TXPTillerGridPanel& grid = *Calendar().pnlDateArea;
    EXPECT_EQ(Calendar().ClientWidth(), 210);
    EXPECT_EQ(grid.BoundsRect(), Bounds(0, 52, 210, 144));
    EXPECT_EQ(grid.CellSizeAt(0, 0), (TSize{28, 24}));
    EXPECT_EQ(grid.CellSizeAt(6, 5), (TSize{32, 24}));  // the last column takes what is left
    EXPECT_DOUBLE_EQ(grid.RowCollection()[5].GetValue(), 16.5);

    MoveMouse(*Calendar().pnlDateArea, CellCentre(EncodeDate(2020, 6, 21)));
    const auto hover = [&](TDateTime date) {
        // The grid is searched afresh on each call, since the flag moves with the mouse. A day of
        // another month never gets it, though entering one clears the last.
        for (const auto& row : Calendar().Calendar().Grid())
            for (const TCalendarData& cell : row)
                if (cell.Date == date) return cell.Hover;
        return false;
    };
    EXPECT_TRUE(hover(EncodeDate(2020, 6, 21)));
    MoveMouse(*Calendar().pnlDateArea, CellCentre(EncodeDate(2020, 5, 31)));
    EXPECT_FALSE(hover(EncodeDate(2020, 6, 21)));
    EXPECT_FALSE(hover(EncodeDate(2020, 5, 31)));

    SaveScreenshot(*Calendar().ParentForm(), ScratchFile("date-edit-calendar.png"), 0);
    ClickDay(EncodeDate(2020, 5, 31));  // a grey day of the month before does nothing
    EXPECT_TRUE(Dropped());

    std::vector<TDateTime> offered;
    edit->OnSelectDate = [&](TObject* sender, TDateTime date, bool& canSelect) {
        EXPECT_EQ(sender, edit);
        offered.push_back(date);
        // Refusing the 20th keeps the calendar down. Both clicks are offered, but only the
        // accepted one closes it and changes the text.
        canSelect = date != EncodeDate(2020, 6, 20);
    };
    ClickDay(EncodeDate(2020, 6, 20));
    EXPECT_TRUE(Dropped());
    ClickDay(EncodeDate(2020, 6, 21));
    ASSERT_TRUE(WaitUntil([this] { return !Dropped(); }));
    EXPECT_EQ(offered, (std::vector{EncodeDate(2020, 6, 20), EncodeDate(2020, 6, 21)}));
    EXPECT_EQ(events, "popup close ");
    EXPECT_EQ(edit->EditControl().GetEditText(), "2020-06-21");
    EXPECT_EQ(edit->GetDate(), EncodeDate(2020, 6, 21));
}

TEST_F(DateEdit, StepsByMonthAndYearWithItsArrows) {
    Drop();
    TXPCalendarForm& calendar = Calendar();
    // The year arrows are the outer ones on either side.
    const TXPTillerImage* arrows[] = {calendar.imgPrevYear, calendar.imgPrevMonth, calendar.imgNextMonth,
                                      calendar.imgNextYear};
    // The array runs from left to right, and left adds up the widths passed so far. The 130 pixels
    // are the gap between the two month arrows.
    for (int left = 0; const TXPTillerImage* arrow : arrows) {
        EXPECT_EQ(arrow->GetLeft(), left) << arrow->GetName();
        left += arrow->GetWidth() + (arrow == calendar.imgPrevMonth ? 130 : 0);
    }
    MoveMouse(*calendar.imgNextMonth);
    EXPECT_EQ(calendar.imgNextMonth->GetImageIndex(), 1);
    Click(*calendar.imgNextMonth);
    EXPECT_EQ(calendar.lblMonth->GetCaption(), "2014年07月");
    Click(*calendar.imgNextYear);
    Click(*calendar.imgPrevMonth);
    EXPECT_EQ(calendar.imgNextMonth->GetImageIndex(), 0);
    EXPECT_EQ(calendar.lblMonth->GetCaption(), "2015年06月");
    Click(*calendar.imgPrevYear);
    Click(*calendar.imgPrevYear);
    // From June 2014 the clicks lead to July 2014, July 2015, June 2015, June 2014 and June 2013,
    // with the day staying 18.
    EXPECT_EQ(calendar.Calendar().GetDate(), EncodeDate(2013, 6, 18));
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(WaitUntil([this] { return !Dropped(); }));
    // The popup's own closing writes the calendar's date.
    EXPECT_EQ(edit->EditControl().GetEditText(), "2013-06-18");
}

TEST_F(DateEdit, OpensOnTodayForATextThatIsNoDate) {
    TypeInto("20201301");
    Drop();
    EXPECT_EQ(edit->EditControl().GetEditText(), "2014-06-18");
    EXPECT_EQ(Calendar().Calendar().GetDate(), EncodeDate(2014, 6, 18));
    Click(*form);
    ASSERT_TRUE(WaitUntil([this] { return !Dropped(); }));
    // A click elsewhere on the form counts as a cancel, not a close.
    EXPECT_EQ(events, "popup cancel ");

    TStringDynArray asked;
    edit->OnStrToDate = [&](const String& text, TDateTime&) {
        asked.push_back(text);
        return false;
    };
    TypeInto("20200106");
    Drop();
    // On dropping, the handler gets the bare digits, whereas GetDate passes the text with dashes.
    // A handler has to cope with both. Its false makes even a valid date fall back to today.
    EXPECT_EQ(asked, TStringDynArray{"20200106"});
    EXPECT_EQ(Calendar().Calendar().GetDate(), EncodeDate(2014, 6, 18));
    EXPECT_EQ(edit->EditControl().GetEditText(), "2014-06-18");
    Click(edit->ButtonControl());  // a second click cancels
    ASSERT_TRUE(WaitUntil([this] { return !Dropped(); }));
    EXPECT_EQ(events, "popup cancel popup cancel ");

    edit->SetReadOnly(true);
    Click(edit->ButtonControl());
    // There is nothing to wait for here, so pending messages are run to give a wrong drop the
    // chance to show.
    Pump();
    EXPECT_FALSE(Dropped());
}

TEST_F(DateEdit, LetsItsOwnerDrawADayAndRecoloursWithTheNextDate) {
    const TDateTime drawnDay = EncodeDate(2014, 6, 10);
    int offered = 0;
    edit->OnDrawDateCaption = [&](TObject* sender, TCanvas& canvas, const TRect& rect, TCalendarData& data) {
        EXPECT_EQ(sender, edit);
        ++offered;
        if (data.Date != drawnDay) return;
        canvas.FillRect(rect, clLime);
        data.Handled = true;
    };
    TCalendarInfo& info = edit->GetCalendar();
    info.SetHoverBackColor(clRed);
    Drop();
    TXPTillerGridPanel& grid = *Calendar().pnlDateArea;
    const TPoint drawn = CellCentre(drawnDay);
    // Seventeen pixels across the centre must all be lime; a caption drawn over the fill would
    // break the run.
    for (int dx = -8; dx <= 8; ++dx)
        ASSERT_EQ(PixelAt(grid, {drawn.X + dx, drawn.Y}), clLime) << dx;  // no caption
    // Each paint offers all 42 cells, but the number of paints is not fixed, hence the remainder.
    // Zero would pass too, so the next check rules it out.
    EXPECT_EQ(offered % (kCalendarRows * kCalendarColumns), 0);
    EXPECT_GT(offered, 0);

    const TPoint hot = CellCentre(EncodeDate(2014, 6, 12));
    MoveMouse(grid, hot);
    // The cell is 28 wide, so 12 left of its centre is 2 pixels inside its edge, clear of the
    // digits.
    EXPECT_EQ(PixelAt(grid, {hot.X - 12, hot.Y}), clRed);  // the block behind the caption
    EXPECT_EQ(PixelAt(grid, CellCentre(drawnDay)), clLime);
    MoveMouse(*Calendar().lblMonth);
    EXPECT_EQ(PixelAt(grid, {hot.X - 12, hot.Y}), clWhite);

    info.SetMonthBackColor(clBlue);
    // A new colour alone does not repaint the header; it shows once the date changes, here with
    // the next month.
    EXPECT_EQ(PixelAt(*Calendar().pnlHeaderArea, {60, 3}), Rgb(65, 139, 202));
    Click(*Calendar().imgNextMonth);
    EXPECT_EQ(PixelAt(*Calendar().pnlHeaderArea, {60, 3}), clBlue);
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(WaitUntil([this] { return !Dropped(); }));
}

TEST_F(DateEdit, DropsInsideTheScreenAtEachEdge) {
    const TRect area = WorkArea();
    // The form is 200 wide and the calendar 210, so at the right edge it has to shift left, and at
    // the bottom it has to open upwards.
    const TPoint corners[] = {{area.Left, area.Top},
                              {area.Right - 200, area.Top},
                              {area.Left, area.Bottom - 120},
                              {area.Right - 200, area.Bottom - 120}};
    for (const TPoint corner : corners) {
        SCOPED_TRACE(testing::PrintToString(corner));
        form->SetBounds(corner.X, corner.Y, 200, 120);
        Pump();
        events.clear();
        Drop();
        const TRect dropped = Calendar().ParentForm()->BoundsRect();
        // BoundsRect is relative to the form. Moving it by the client origin less the edit's own
        // position gives screen coordinates, the same as those of the popup.
        const TRect anchor = edit->BoundsRect().Offset(edit->ClientOrigin().X - edit->GetLeft(),
                                                       edit->ClientOrigin().Y - edit->GetTop());
        EXPECT_TRUE(area.Contains(dropped.TopLeft()) && dropped.Right <= area.Right &&
                    dropped.Bottom <= area.Bottom);
        EXPECT_TRUE(dropped.Top == anchor.Bottom || dropped.Bottom == anchor.Top);
        EXPECT_EQ(dropped.Width(), 210);
        // This picks the 19th: a day other than today that is still in the current month, as grey
        // days do not react.
        ClickDay(DateOf(now) + (DecodeDate(now).Day < 28 ? 1 : -1));
        ASSERT_TRUE(WaitUntil([this] { return !Dropped(); }));
        Drop();
        // The edit covers 20 to 44 down the form. With the calendar below, a click at 5 is free;
        // with it above, one at 60 is.
        const bool below = Calendar().ParentForm()->BoundsRect().Top == anchor.Bottom;
        Click(*form, below ? TPoint{5, 5} : TPoint{5, 60});  // beside the calendar
        ASSERT_TRUE(WaitUntil([this] { return !Dropped(); }));
        EXPECT_EQ(events, "popup close popup cancel ");
    }
}

TEST_F(DateEdit, MayGoWhileItsCalendarIsDown) {
    Drop();
    // The weak pointer can be tested after the form has taken the calendar with it. From the reset
    // on, edit and Calendar() must not be used; events belongs to the fixture and remains. The
    // forced end reports a close, not a cancel.
    const Weak<TXPCalendarForm> calendar{&Calendar()};
    form.reset();
    Pump();
    EXPECT_FALSE(calendar);
    EXPECT_EQ(events, "popup close ");
}

}  // namespace
}  // namespace kv
