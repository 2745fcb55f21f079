/*
 * Painting results are read back from bitmaps pixel by pixel to check gradients, colour effects,
 * strips of state pictures, picture placement and the copying of a parent's background. Gradients
 * run from black to orange over a lime ground, so the red channel alone tells how far a pixel has
 * come and a missed pixel stands out. Effects run on a bitmap of one colour in two pixel formats.
 * The last test needs live controls, because the background comes from the parent's own painting.
 */
#include "controls/painting/Pictures.h"
#include "controls/painting/XPTillerGrafx.h"
#include "platform/png/PngObject.h"
#include "tests/controls/Pixels.h"

namespace kv {
namespace {

/// From black to orange, over a green that no step of it has.
struct Gradient : TBitmap {
    Gradient(TGradientDirection direction, int width, int height, BYTE colorSteps = 1)
        : TBitmap{width, height} {
        // Lime has 255 green and no red, so a pixel that the gradient misses fails IsOnTheWay by
        // far: 2 * 255 - 0 is well above 3.
        Canvas().FillRect(Rect(), clLime);
        PaintGradient(Canvas(), Rect(), direction, clBlack, Rgb(255, 128, 64), colorSteps);
    }
    // Red goes from 0 to 255 over the whole run and so serves as the position within it.
    int At(int x, int y) { return RedOf(Canvas().GetPixel(x, y)); }
    /// Green and blue keep to a half and a quarter of red, give or take what each channel rounds off.
    bool IsOnTheWay(int x, int y) {
        const TColor color = Canvas().GetPixel(x, y);
        const int red = RedOf(color);
        // Red 128 goes with green 64 and blue 32. Doubling green and multiplying blue by four also
        // multiplies what they lost in rounding, hence the wider allowance for blue.
        return std::abs(2 * GreenOf(color) - red) <= 3 && std::abs(4 * BlueOf(color) - red) <= 6;
    }
};

TEST(Gradient, StepsFromTheStopColourAndEndsOneStepShort) {
    Gradient rows{gdHorizontalEnd, 50, 100}, columns{gdVerticalEnd, 100, 50};
    // With 100 steps, position p has 255 * (p + 1) / 100 rounded down: 98 gives 252 and 0 gives 2,
    // so pure black is never reached.
    for (const auto& [position, red] : {std::pair{99, 255}, {98, 252}, {97, 249}, {0, 2}}) {
        EXPECT_EQ(rows.At(49, position), red);
        EXPECT_EQ(columns.At(position, 49), red);
    }
    // Steps of four pixels share a colour: 96 to 99 have the full 255, and 95 is one band lower at
    // 255 - 4 * 2.55, which rounds down to 244.
    Gradient banded{gdHorizontalEnd, 1, 100, 4};
    EXPECT_EQ(banded.At(0, 96), 255);
    EXPECT_EQ(banded.At(0, 95), 244);
}

TEST(Gradient, RunsInEachDirection) {
    const struct {
        TGradientDirection Direction;
        // One pixel near each end of the run. The limits of 30 and 240 leave room for the last
        // step, which falls short of the pure colour.
        TPoint Start, Stop;
    } cases[] = {
        {gdDiagonalUp, {0, 59}, {79, 0}},         {gdDiagonalDown, {0, 0}, {79, 59}},
        {gdHorizontalCenter, {79, 59}, {79, 30}}, {gdVerticalCenter, {0, 59}, {40, 59}},
        {gdHorizontalBox, {79, 59}, {58, 30}},    {gdVerticalBox, {0, 59}, {40, 44}},
        {gdSquareBox, {79, 0}, {40, 30}},         {gdBigSquareBox, {79, 59}, {58, 44}},
    };
    for (const auto& [direction, start, stop] : cases) {
        Gradient gradient{direction, 80, 60};
        EXPECT_LT(gradient.At(start.X, start.Y), 30) << direction;
        EXPECT_GT(gradient.At(stop.X, stop.Y), 240) << direction;
    }
}

TEST(Gradient, CoversItsAreaWithoutSeamsAtAnySize) {
    // Relies on the directions being consecutive values from gdDiagonalUp to gdBigSquareBox.
    for (int direction = gdDiagonalUp; direction <= gdBigSquareBox; ++direction) {
        for (const TSize size :
             {TSize{0, 0}, {1, 1}, {1, 20}, {20, 2}, {3, 3}, {60, 60}, {61, 63}, {62, 61}, {63, 62}}) {
            Gradient gradient{TGradientDirection(direction), size.cx, size.cy};
            // astray counts pixels off the colour run, and jump keeps the largest difference in
            // red between direct neighbours.
            int astray = 0, jump = 0;
            for (int y = 0; y < size.cy; ++y) {
                for (int x = 0; x < size.cx; ++x) {
                    astray += !gradient.IsOnTheWay(x, y);
                    if (x > 0) jump = std::max(jump, std::abs(gradient.At(x, y) - gradient.At(x - 1, y)));
                    if (y > 0) jump = std::max(jump, std::abs(gradient.At(x, y) - gradient.At(x, y - 1)));
                }
            }
            EXPECT_EQ(astray, 0) << direction << " at " << size.cx << " by " << size.cy;
            // Smoothness is asked only from a width of 60 on, since a picture three pixels wide
            // has to take large steps to get through the colours.
            EXPECT_TRUE(size.cx < 60 || jump < 40) << direction << " at width " << size.cx << ": " << jump;
        }
    }
}

TEST(BitmapEffects, WorkOnEitherPixelFormat) {
    // Starting from (10, 100, 250), brightening stops at 0 and 255. A blend with 51 keeps a fifth
    // of the old colour: 10 / 5 + 204 gives 206 red. A source of 1 by 1 does not reach the pixel
    // that is read, which therefore stays as it was.
    const std::pair<void (*)(TBitmap&), TColor> cases[] = {
        {InvertBitmap, Rgb(245, 155, 5)},
        {GrayBitmap, Rgb(89, 89, 89)},
        {[](TBitmap& bitmap) { BrightenBitmap(bitmap, 20); }, Rgb(30, 120, 255)},
        {[](TBitmap& bitmap) { BrightenBitmap(bitmap, -20); }, Rgb(0, 80, 230)},
        {[](TBitmap& bitmap) { BlendBitmap(bitmap, Filled(3, 2, clRed), 51); }, Rgb(206, 20, 50)},
        {[](TBitmap& bitmap) { BlendBitmap(bitmap, Filled(3, 2, clRed), 0); }, clRed},
        {[](TBitmap& bitmap) { BlendBitmap(bitmap, Filled(1, 1, clRed), 0); }, Rgb(10, 100, 250)},
        {[](TBitmap& bitmap) {
             // The area begins at (7, 7), beyond the 3 by 2 bitmap, yet pixel (2, 1) must turn
             // red: left and top do not hold the tiles back.
             TileGraphic(bitmap.Canvas(), Filled(2, 1, clRed), {7, 7, 10, 9});
         },
         clRed},
        {[](TBitmap& bitmap) { TileGraphic(bitmap.Canvas(), TBitmap{}, bitmap.Rect()); }, Rgb(10, 100, 250)},
    };
    // Three pixels fill 9 bytes at 24 bits, padded to 12, but exactly 12 at 32 bits. Reading the
    // last pixel of the second row shows that both layouts are stepped through correctly.
    for (const TPixelFormat format : {pf24bit, pf32bit}) {
        for (const auto& [effect, wanted] : cases) {
            TBitmap bitmap = Filled(3, 2, Rgb(10, 100, 250));
            bitmap.SetPixelFormat(format);
            effect(bitmap);
            EXPECT_EQ(bitmap.Canvas().GetPixel(2, 1), wanted);
        }
    }
}

TEST(StateStrip, ShowsOnlyTheCellOfTheWeightiestState) {
    TBitmap strip{2 * kStripCellCount, 2};
    // The index itself is the fill colour, so a pixel in the target names the cell it came from.
    for (int cell = 0; cell < kStripCellCount; ++cell)
        strip.Canvas().FillRect(Bounds(2 * cell, 0, 2, 2), cell);
    // State n has its first n flags set, and the last of them must win over those before it.
    const TStripState states[kStripCellCount] = {
        {}, {true}, {true, true}, {true, true, true}, {true, true, true, true}};
    for (TColor cell = 0; cell < kStripCellCount; ++cell) {
        TBitmap target{6, 4};
        // A cell of 2 by 2 is centred in 6 by 4, at (6 - 2) / 2 = 2 and (4 - 2) / 2 = 1.
        EXPECT_EQ(DrawStateStrip(target.Canvas(), target.Rect(), strip, states[cell]), (TRect{2, 1, 4, 3}));
        for (int x = 1; const TColor color : {clWhite, cell, cell, clWhite})
            EXPECT_EQ(target.Canvas().GetPixel(x++, 1), color);
    }
}

TEST(PictureRect, FitsThePictureToTheArea) {
    // In an area of 100 by 60, stretching 20 by 10 in proportion takes the smaller factor, 5, and
    // centring puts the spare 10 rows half above. A picture 103 wide is centred at -1, as -1.5
    // loses its fraction. An empty picture gets the whole area.
    const std::tuple<TSize, TPictureFit, TRect> cases[] = {
        {{20, 10}, {.Proportional = true}, {0, 0, 20, 10}},
        {{20, 10}, {.Tile = true}, {0, 0, 100, 60}},
        {{20, 10}, {.Stretch = true, .Proportional = true, .Center = true}, {0, 5, 100, 55}},
        {{300, 200}, {.Proportional = true}, {0, 0, 90, 60}},
        {{100, 200}, {.Proportional = true}, {0, 0, 30, 60}},
        {{103, 60}, {.Center = true}, {-1, 0, 102, 60}},
        {{0, 0}, {.Stretch = true, .Proportional = true}, {0, 0, 100, 60}},
    };
    for (const auto& [picture, fit, wanted] : cases) EXPECT_EQ(PictureRect(picture, {100, 60}, fit), wanted);
}

TEST(EmbeddedPictures, AreFoundByNameInAnyCase) {
    EXPECT_EQ(TPNGObject::FromResource("XPDateEdit").Rect(), (TRect{0, 0, 80, 16}));
    EXPECT_EQ(TPNGObject::FromResource("SCROLLBAR_BKG").Row(30)[5], (TPNGPixel{.Alpha = 25}));
}

using ParentBackground = FormTest;

TEST_F(ParentBackground, IsWhatTheParentErasedAndPaintedUnderTheControl) {
    struct Parent : TCustomControl {
        void Paint() override {
            Canvas().SetPixel(21, 32, clRed);
            // The exception must not leave DrawParentBackground, and the red pixel painted before
            // it must remain.
            throw Exception{"The parent's own trouble"};
        }
    };
    auto& parent = Add<Parent>({0, 0, 25, 50});
    parent.SetColor(clBlue);
    parent.DoubleBuffered = true;
    auto& child = Add<TCustomControl>({20, 30, 30, 40}, &parent);

    TBitmap target{10, 10};
    // The form stands at the top and has no parent control to draw.
    DrawParentBackground(*form, target.Canvas().Handle(), true);
    DrawParentBackground(child, target.Canvas().Handle(), false);
    EXPECT_EQ(target.Canvas().GetPixel(0, 0), clBlue);
    // The child lies at (20, 30) in its parent, so the parent's pixel (21, 32) lands on (1, 2)
    // here. Column 5 would be the parent's column 25, just past its width.
    EXPECT_EQ(target.Canvas().GetPixel(1, 2), clRed);
    EXPECT_EQ(target.Canvas().GetPixel(5, 0), clWhite) << "beyond the parent";
}

}  // namespace
}  // namespace kv
