/*
 * Drawing routines are run on tiny bitmaps or on a live control, and the resulting pixels are
 * compared with expected colours. A Sheet starts out in one marker colour and can be read back as
 * text, so an expected frame is written as a string that looks like the picture. The drawing
 * functions also answer the rectangle left inside what they drew, which is checked beside the
 * pixels. Colour arithmetic is checked on its own first, with no canvas involved.
 */
#include "controls/painting/XPTillerCommon.h"
#include "platform/forms/Bitmap.h"
#include "tests/support/Desktop.h"

namespace kv {
namespace {

// Differs from the colours in the frame tests, so a '.' in the letters means that drawing left
// this pixel alone.
constexpr TColor kUntouched = Rgb(1, 2, 3);

/// A bitmap that can be read as rows of letters.
struct Sheet : TBitmap {
    Sheet(int width, int height) : TBitmap{width, height} { Canvas().FillRect(Rect(), kUntouched); }

    // Rows run from top to bottom with a space between them, so a sheet of 3 by 3 gives eleven
    // characters. A colour outside the legend becomes '?', so a wrong shade cannot pass for a
    // known one.
    String Letters() {
        const std::pair<TColor, char> legend[] = {{kUntouched, '.'},    {clRed, 'r'},    {clLime, 'g'},
                                                  {clBlue, 'b'},        {clYellow, 'y'}, {clBtnShadow, 's'},
                                                  {clBtnHighlight, 'h'}};
        String letters;
        for (int y = 0; y < Height(); ++y) {
            if (y > 0) letters += ' ';
            for (int x = 0; x < Width(); ++x) {
                // Legend entries such as clBtnShadow are system colours, which ColorToRGB has to
                // resolve before they can equal a pixel read from the canvas.
                const auto known = std::ranges::find(legend, Canvas().GetPixel(x, y),
                                                     [](auto entry) { return ColorToRGB(entry.first); });
                letters += known == std::end(legend) ? '?' : known->second;
            }
        }
        return letters;
    }
};

// The weight in BlendColors belongs to the first colour: 100 * 200 / 255 gives 78 red and 255 * 55
// / 255 gives 55 blue. An adjustment of 256 + 60 acts as 60. Whole-number HLS loses a little on
// the way back, so blue returns with 4 in red.
TEST(Shades, FollowLightnessAndWeight) {
    EXPECT_EQ(ColorToHLS(clGray), (THLSColor{0, 0, 120}));
    EXPECT_EQ(ColorToHLS(clFuchsia), (THLSColor{200, 240, 120}));
    const std::pair<TColor, TColor> cases[] = {
        {HLSToColor({0, 0, 120}), clGray},
        {HLSToColor(ColorToHLS(clBlue)), Rgb(4, 0, 255)},
        {AdjustColor(clBtnFace, 0), clBtnFace},
        {AdjustColor(clRed, -60), clMaroon},
        {AdjustColor(clRed, 256 + 60), Rgb(255, 128, 128)},
        {LighterColor(clWhite, 40), clWhite},
        {DarkerColor(clYellow, 255), clBlack},
        {BlendColors(clBtnFace, clBlue, 255), ColorToRGB(clBtnFace)},
        {BlendColors(clRed, clBlue, 0), clBlue},
        {BlendColors(Rgb(100, 0, 0), clBlue, 200), Rgb(78, 0, 55)},
    };
    for (const auto& [got, wanted] : cases) EXPECT_EQ(got, wanted);
}

TEST(SideLines, FadeOutwardsAndGrowWithTheFocus) {
    Sheet sheet{9, 9};
    const TSideLineStyle style{.SideWidth = 2, .SideFocus = true, .SideBlendStep = 51};
    // Two lines of width and one more for the focus take three pixels from each side, which leaves
    // 3 to 6 of the nine.
    EXPECT_EQ(DrawSideLineFrame(sheet.Canvas(), sheet.Rect(), clBlack, style, true), (TRect{3, 3, 6, 6}));
    // Walks inwards from the left edge along the middle row: the innermost line has the pure
    // colour and the lines outside it grow lighter.
    for (int x = 0; const TColor color : {Rgb(133, 133, 133), Rgb(51, 51, 51), clBlack, kUntouched})
        EXPECT_EQ(sheet.Canvas().GetPixel(x++, 4), color);
}

TEST(SideLines, CoverOnlyTheChosenSidesAndNeedAWidth) {
    Sheet sheet{3, 3};
    // A width of 0 draws nothing even with the focus on, so no 'b' may show up in the letters.
    DrawSideLineFrame(sheet.Canvas(), sheet.Rect(), clBlue, {.SideWidth = 0, .SideFocus = true}, true);
    DrawSideLineFrame(sheet.Canvas(), sheet.Rect(), clRed, {.SideLines = {SL_BUTTOM}}, true);
    EXPECT_EQ(sheet.Letters(), "... ... rrr");
}

TEST(FrameBorders, DrawEachStyleAndAnswerWhatIsLeft) {
    const struct {
        TFrameStyleEx Outer, Inner;
        int Width;
        // Sides without a border keep their full extent: three pixels on the right alone leave {0,
        // 0, 3, 5} of 6 by 5.
        TSides Sides;
        // Decides whether a rounded outer border fills its cut corners with ParentColor and Color
        // or leaves them untouched. The corner outside a rounded inner border gets BorderColor
        // even when this is set.
        bool Transparent;
        TRect Inside;
        const char* Letters;
    } cases[] = {
        {fsNone, fsNone, 0, kAllSides, false, {0, 0, 6, 5}, "...... ...... ...... ...... ......"},
        {fsFlat, fsNone, 1, kAllSides, false, {2, 2, 4, 3}, "rrrrrr rggggr rg..gr rggggr rrrrrr"},
        {fsFlatBold, fsFlat, 0, {sdRight}, false, {0, 0, 3, 5}, "...rrr ...rrr ...rrr ...rrr ...rrr"},
        {fsStatus, fsPopup, 0, kAllSides, false, {2, 2, 4, 3}, "sssssh shhhsh sh..sh sssssh hhhhhh"},
        {fsGroove, fsNone, 0, kAllSides, false, {2, 2, 4, 3}, "sssssh shhhsh sh..sh sssssh hhhhhh"},
        {fsBump, fsNone, 0, {sdTop}, false, {0, 2, 6, 5}, "hhhhhh ssssss ...... ...... ......"},
        {fsFlatRounded, fsNone, 0, kAllSides, false, {2, 2, 4, 3}, "yyrryy yrbbry rb..br yrbbry yyrryy"},
        {fsFlatRounded, fsNone, 0, kAllSides, true, {2, 2, 4, 3}, "..rr.. .r..r. r....r .r..r. ..rr.."},
        {fsNone, fsFlatRounded, 0, {sdLeft, sdTop}, true, {2, 2, 6, 5}, "ggrrrr gr.... r..... r..... r....."},
    };
    for (const auto& [outer, inner, width, sides, transparent, inside, letters] : cases) {
        Sheet sheet{6, 5};
        const TFrameBorders borders{.BorderOuter = outer,
                                    .BorderInner = inner,
                                    .BorderWidth = width,
                                    .BorderSides = sides,
                                    .BorderColor = clLime,
                                    .FlatColor = clRed,
                                    .Color = clBlue,
                                    .ParentColor = clYellow,
                                    .Transparent = transparent};
        EXPECT_EQ(DrawFrameBorders(sheet.Canvas(), sheet.Rect(), borders), inside) << letters;
        EXPECT_EQ(sheet.Letters(), letters);
    }
}

using ControlFrame = FormTest;

TEST_F(ControlFrame, IsDrawnOnTheControlWhoseParentsAllCountForItsState) {
    auto& panel = Add<TCustomControl>({10, 10, 50, 50});
    ShowAndWait(*form);
    // The control is 40 wide, so the default style without focus colours column 39 and leaves 38
    // white.
    DrawSideLineFrame(panel, clRed, {}, false);
    EXPECT_EQ(PixelAt(panel, {39, 20}), clRed);
    EXPECT_EQ(PixelAt(panel, {38, 20}), clWhite);

    EXPECT_TRUE(IsControlEnabled(panel));
    // Disabling the form alone is enough, as the answer depends on the parents too.
    form->SetEnabled(false);
    EXPECT_FALSE(IsControlEnabled(panel));
}

}  // namespace
}  // namespace kv
