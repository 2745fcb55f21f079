#include "controls/base/XPTillerImage.h"

#include "tests/controls/Pixels.h"

namespace kv {
namespace {

constexpr TColor kPicture = Rgb(200, 100, 50), kBackground = Rgb(0, 0, 255);

/// An image that paints into a bitmap over a blue background, as it would over its parent.
class Image : public FormTest {
protected:
    Image() { image.SetBounds(0, 0, 100, 40); }

    void SetPicture(int width, int height, TColor color = kPicture) {
        image.Picture().Assign(Filled(width, height, color));
    }

    TBitmap& Painted() {
        canvas = Filled(image.GetWidth(), image.GetHeight(), kBackground);
        image.PaintImage(canvas.Canvas(), canvas.Width(), canvas.Height());
        return canvas;
    }
    TColor At(int x, int y) { return Painted().Canvas().GetPixel(x, y); }

    /// The columns from the first to the last that differ from the background in the middle row.
    std::pair<int, int> Covered() {
        TBitmap& bitmap = Painted();
        int first = -1, last = -1;
        for (int x = 0; x < bitmap.Width(); ++x) {
            if (bitmap.Canvas().GetPixel(x, bitmap.Height() / 2) == kBackground) continue;
            if (first < 0) first = x;
            last = x;
        }
        return {first, last};
    }

    /// The rows from the first to the last that hold ink of the caption.
    TRect InkBounds() {
        return BoundsWhere(Painted(), [](TColor seen) { return seen != kBackground; });
    }

    TXPTillerImage& image = Add<TXPTillerImage>(Bounds(10, 10, 105, 105));
    TBitmap canvas;
};

TEST_F(Image, StartsEmptyAndClear) {
    auto& fresh = Add<TXPTillerImage>(Bounds(10, 10, 105, 105));
    EXPECT_EQ(fresh.GetWidth(), 105);
    EXPECT_EQ(fresh.GetHeight(), 105);
    EXPECT_EQ(fresh.GetImageIndex(), -1);
    EXPECT_EQ(fresh.GetTransparentValue(), 255);
    EXPECT_EQ(fresh.GetStretchValueX(), 100);
    EXPECT_EQ(fresh.GetAlignment(), taCenter);
    EXPECT_EQ(fresh.GetDisableFontColor(), clGrayText);
    EXPECT_FALSE(fresh.ControlStyle.Has(csOpaque));
    EXPECT_FALSE(fresh.ControlStyle.Has(csSetCaption));
    EXPECT_EQ(fresh.GetCaption(), "");
}

TEST_F(Image, PlacesThePictureAsItsOptionsSay) {
    struct Case {
        TSize Picture;
        bool Stretch, Proportional, Tile, Center;
        TRect Expected;
    };
    const Case cases[] = {
        {{30, 20}, false, false, false, false, {0, 0, 30, 20}},
        {{30, 20}, false, false, false, true, {35, 10, 65, 30}},
        {{30, 20}, true, false, false, false, {0, 0, 100, 40}},
        {{30, 20}, true, true, false, false, {0, 0, 60, 40}},     // as wide as the height allows
        {{200, 20}, false, true, false, true, {0, 15, 100, 25}},  // too large: shrunk even without stretch
        {{20, 30}, true, true, false, true, {37, 0, 63, 40}},
        {{30, 20}, false, false, true, false, {0, 0, 100, 40}},  // tiled over the whole area
        {{0, 0}, true, true, false, false, {0, 0, 100, 40}},
    };
    for (const Case& each : cases) {
        SetPicture(each.Picture.cx, each.Picture.cy);
        image.SetStretch(each.Stretch);
        image.SetProportional(each.Proportional);
        image.SetTile(each.Tile);
        image.SetCenter(each.Center);
        EXPECT_EQ(image.DestRect(100, 40), each.Expected) << each.Picture.cx << "x" << each.Picture.cy;
    }
}

TEST_F(Image, ShrinksAStretchedPictureAroundItsCentre) {
    SetPicture(10, 40);
    image.SetStretchValueX(50);
    EXPECT_EQ(Covered(), std::pair(0, 9));  // no stretch, no shrinking
    image.SetStretch(true);
    EXPECT_EQ(Covered(), std::pair(25, 74));
    image.SetStretchValueX(0);
    EXPECT_EQ(Covered(), std::pair(-1, -1));
    image.SetStretchValueX(100);
    image.SetOffsetX(-10);
    EXPECT_EQ(Covered(), std::pair(0, 89));

    image.SetOffsetX(0);
    image.SetStretch(false);
    image.SetTile(true);
    TBitmap checker = Filled(8, 8, clRed);
    checker.Canvas().FillRect({4, 0, 8, 8}, clLime);
    image.Picture().Assign(checker);
    EXPECT_EQ(At(0, 0), clRed);
    EXPECT_EQ(At(4, 39), clLime);
    EXPECT_EQ(At(96, 20), clRed);
    EXPECT_EQ(At(95, 39), clLime);
}

TEST_F(Image, AppliesItsEffectsInOrder) {
    struct Case {
        bool Gray;
        int Bright;
        bool Invert;
        BYTE Transparent;
        TColor Expected;
    };
    const Case cases[] = {
        {false, 0, false, 255, kPicture},
        {true, 0, false, 255, Rgb(124, 124, 124)},    // 30 % red, 59 % green, 11 % blue
        {false, 60, false, 255, Rgb(255, 160, 110)},  // clamped
        {false, -255, false, 255, clBlack},
        {false, 255, false, 255, clWhite},
        {false, 0, true, 255, Rgb(55, 155, 205)},
        {false, 0, false, 0, kBackground},
        {false, 0, false, 128, Rgb(100, 50, 152)},  // (128 × picture + 127 × background) / 255, rounded
        {true, 10, true, 255, Rgb(121, 121, 121)},  // grey first, then brighter, then inverted
        {true, 0, true, 0, kBackground},
        {false, 0, true, 128, Rgb(28, 78, 230)},
    };
    SetPicture(100, 40);
    for (const Case& each : cases) {
        image.SetGray(each.Gray);
        image.SetBrightValue(each.Bright);
        image.SetInvert(each.Invert);
        image.SetTransparentValue(each.Transparent);
        EXPECT_EQ(At(50, 20), each.Expected)
            << each.Gray << " " << each.Bright << " " << each.Invert << " " << int{each.Transparent};
    }
    // The effects cover the whole area, also where there is no picture.
    SetPicture(10, 10);
    image.SetGray(false);
    image.SetInvert(true);
    image.SetTransparentValue(255);
    EXPECT_EQ(At(50, 20), Rgb(255, 255, 0));
}

TEST_F(Image, ShowsItsOwnPictureOrOneOfItsList) {
    SetPicture(100, 40);
    TXPTillerImageItem& grey = image.ImageList().Add();
    grey.Picture().Assign(Filled(100, 40, clRed));
    grey.SetGray(true);
    TXPTillerImageItem& green = image.ImageList().Add();
    green.Picture().Assign(Filled(100, 40, clLime));
    EXPECT_EQ(grey.Name, "Image0");
    EXPECT_EQ(green.DisplayName(), "Image1");

    image.SetInvert(true);  // the item's own options count
    EXPECT_EQ(At(50, 20), Rgb(55, 155, 205));
    image.SetImageIndex(0);
    EXPECT_EQ(At(50, 20), Rgb(76, 76, 76));
    image.SetImageIndex(1);
    EXPECT_EQ(At(50, 20), clLime);
    image.SetImageIndex(2);
    image.SetBrightValue(-255);  // beyond the list: no picture, but the control's own effects
    EXPECT_EQ(At(50, 20), clBlack);
}

TEST_F(Image, NewItemsTakeTheControlsOptions) {
    image.SetCenter(true);
    image.SetTransparent(true);
    image.SetStretchValueY(30);
    TXPTillerImageItem& item = image.ImageList().Add();
    EXPECT_TRUE(item.GetCenter());
    EXPECT_TRUE(item.GetTransparent());
    EXPECT_EQ(item.GetStretchValueY(), 30);
    EXPECT_FALSE(item.GetStretch());

    item.Name = "热";
    item.Picture().Assign(Filled(4, 4, clRed));
    auto& other = Add<TXPTillerImage>(Bounds(0, 0, 10, 10));
    other.SetImageList(image.ImageList());
    ASSERT_EQ(other.ImageList().Count(), 1);
    EXPECT_EQ(other.ImageList()[0].Name, "Image0");
    EXPECT_TRUE(other.ImageList()[0].GetCenter());
    EXPECT_EQ(other.ImageList()[0].Picture().Width(), 4);
    EXPECT_TRUE(other.ImageList()[0].Picture().Graphic()->GetTransparent());
}

TEST_F(Image, WritesItsCaptionWhereItsAlignmentSays) {
    image.SetCaption("发票");
    image.Font().SetColor(clWhite);
    const TRect centred = InkBounds();
    ASSERT_GT(centred.Width(), 10);
    EXPECT_NEAR(centred.Left + centred.Right, 100, 4);
    image.SetAlignment(taLeftJustify);
    EXPECT_NEAR(InkBounds().Left, 2, 2);
    image.SetAlignment(taRightJustify);
    const TRect right = InkBounds();
    EXPECT_LE(right.Right, 98);
    EXPECT_GE(right.Right, 95);
    image.SetCaptionOffsetY(3);
    EXPECT_EQ(InkBounds(), right.Offset(0, 3));
    image.SetEnabled(false);
    image.SetDisableFontColor(clRed);
    const TRect disabled = InkBounds();
    bool red = false;
    for (int x = disabled.Left; x < disabled.Right; ++x)
        for (int y = disabled.Top; y < disabled.Bottom; ++y) red |= canvas.Canvas().GetPixel(x, y) == clRed;
    EXPECT_TRUE(red);
}

TEST_F(Image, PaintsOnItsParentThroughItsOwnPaint) {
    form->SetColor(kBackground);
    SetPicture(20, 20);
    image.SetCenter(true);
    int painted = 0;
    image.OnPaint = [&](TCanvas& canvas, TRect& rect) {
        ++painted;
        canvas.FillRect({rect.Left, rect.Top, rect.Left + 2, rect.Top + 2}, clLime);
    };
    ShowAndWait(*form);
    EXPECT_EQ(PixelAt(image, {50, 20}), kPicture);
    EXPECT_EQ(PixelAt(image, {40, 10}), clLime);
    EXPECT_EQ(PixelAt(image, {5, 5}), kBackground);
    EXPECT_GT(painted, 0);
    image.SetTransparentValue(0);
    EXPECT_EQ(PixelAt(image, {50, 20}), kBackground);
}

}  // namespace
}  // namespace kv
