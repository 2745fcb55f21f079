/*
 * Draws two pages: date edits, once closed and once with a calendar dropped down, and the effects
 * of the image control. The date fixture replaces the global Clock with a fixed moment, so the
 * pictures do not change from day to day, and restores it afterwards. Both pages lay out their
 * cells by a running counter.
 */
#include "controls/base/XPTillerImage.h"
#include "controls/calendar/XPDateEdit.h"
#include "controls/painting/XPTillerGrafx.h"
#include "platform/png/PngObject.h"
#include "tests/gallery/Gallery.h"

namespace kv {
namespace {

class CalendarGallery : public Gallery {
protected:
    CalendarGallery() {
        // The fraction is the time of day: 0.4 of 24 hours is 09:36.
        Clock = [] { return EncodeDate(2020, 6, 18) + 0.4; };
    }
    ~CalendarGallery() override { Clock = realClock; }

    TXPTillerDateEdit& DateEdit(const String& caption) {
        // Three to a row: cell 4 is in column 1 of row 1, at 20 + 200 = 220 and 10 + 60 = 70.
        const TPoint at{20 + cells_ % 3 * 200, 10 + cells_ / 3 * 60};
        ++cells_;
        Caption(at, caption);
        auto& edit = Add<TXPTillerDateEdit>(Bounds(at.X, at.Y + 20, 190, 28));
        edit.SetUnSelectBorderColor(Rgb(197, 197, 197));
        edit.SetSelectBorderColor(clGray);
        return edit;
    }

    // Initialised before the constructor body replaces Clock, so it holds the previous clock for
    // the destructor.
    std::function<TDateTime()> realClock = Clock;
    int cells_ = 0;
};

TEST_F(CalendarGallery, DateEdits) {
    form->SetClientSize(640, 400);
    DateEdit("normal");
    MoveMouse(DateEdit("hot"));
    DateEdit("read-only").SetReadOnly(true);
    DateEdit("disabled").SetEnabled(false);
    DateEdit("set in code").SetDate(EncodeDate(2050, 9, 7));
    TXPTillerDateEdit& dropped = DateEdit("calendar with solar terms and festivals");
    dropped.GetCalendar().SetShowJieQi(true);
    dropped.GetCalendar().SetShowJieRi(true);
    dropped.SetFocus();
    Save("date-edits");

    dropped.ButtonClick();
    TXPCalendarForm& calendar = dropped.CalendarForm();
    // The calendar may not be up when ButtonClick returns, and its cell sizes are used next.
    WaitUntil([&] { return calendar.GetParent() && calendar.pnlDateArea->Showing(); });
    TXPTillerGridPanel& grid = *calendar.pnlDateArea;
    const TSize cell = grid.CellSizeAt(0, 0);
    // Whole cells plus half a cell give the middle of the fifth column and fourth row, counted
    // from zero as 4 and 3.
    MoveMouse(grid, TPoint{grid.Padding().GetLeft() + 4 * cell.cx + cell.cx / 2, 3 * cell.cy + cell.cy / 2});
    MoveMouse(*calendar.imgNextMonth);
    Save("date-edits-dropped");
}

/// From house blue to amber, with a white disc, so that every effect shows.
TBitmap Sample(int width, int height) {
    TBitmap bitmap{width, height};
    PaintGradient(bitmap.Canvas(), bitmap.Rect(), gdDiagonalDown, Rgb(35, 168, 245), Rgb(255, 180, 0));
    bitmap.Canvas().Brush().SetColor(clWhite);
    bitmap.Canvas().Pen().SetColor(clWhite);
    // The disc spans the middle half each way: for 60 by 40 it runs from (15, 10) to (45, 30).
    bitmap.Canvas().Ellipse({width / 4, height / 4, width * 3 / 4, height * 3 / 4});
    return bitmap;
}

TEST_F(CalendarGallery, Images) {
    form->SetClientSize(660, 420);
    form->SetColor(kPaleGrey);
    int cells = 0;
    // The return type is spelled out because plain deduction would drop the reference, and callers
    // go on to change the control on the form.
    const auto image = [&](const String& caption) -> TXPTillerImage& {
        const TPoint at{20 + cells % 5 * 125, 10 + cells / 5 * 135};
        ++cells;
        Caption(at, caption);
        auto& control = Add<TXPTillerImage>(Bounds(at.X, at.Y + 20, 110, 100));
        control.Picture().Assign(Sample(60, 40));
        return control;
    };
    image("as it is");
    image("stretched").SetStretch(true);
    TXPTillerImage& shrunk = image("stretched to 50 %");
    shrunk.SetStretch(true);
    shrunk.SetStretchValueX(50);
    shrunk.SetStretchValueY(50);
    TXPTillerImage& proportional = image("proportional, centred");
    proportional.SetStretch(true);
    proportional.SetProportional(true);
    proportional.SetCenter(true);
    image("tiled").SetTile(true);
    image("grey").SetGray(true);
    image("brighter by 80").SetBrightValue(80);
    image("darker by 80").SetBrightValue(-80);
    image("inverted").SetInvert(true);
    // 191 of 255 is 75 %.
    image("75 % opaque").SetTransparentValue(191);
    TXPTillerImage& all = image("all four");
    all.SetGray(true);
    all.SetBrightValue(40);
    all.SetInvert(true);
    all.SetTransparentValue(160);
    // Only the first entry names its type; the others are converted to it.
    for (const auto& [caption, alignment] : {std::pair{"caption left", taLeftJustify},
                                             {"caption centred", taCenter},
                                             {"caption right", taRightJustify}}) {
        TXPTillerImage& captioned = image(caption);
        captioned.SetStretch(true);
        captioned.SetCaption("发票");
        captioned.SetAlignment(alignment);
        captioned.Font().SetColor(clBlack);
    }
    TXPTillerImage& listed = image("item 1 of its list");
    // These samples are upright, unlike the 60 by 40 picture of the control itself, and only item
    // 1 gets effects, so a wrong choice of picture would be visible.
    for (int item = 0; item < 2; ++item) listed.ImageList().Add().Picture().Assign(Sample(40, 60));
    listed.ImageList()[1].SetStretch(true);
    listed.ImageList()[1].SetProportional(true);
    listed.ImageList()[1].SetCenter(true);
    listed.ImageList()[1].SetInvert(true);
    listed.SetImageIndex(1);
    Save("images");
}

}  // namespace
}  // namespace kv
