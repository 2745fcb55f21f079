#include "platform/forms/Bitmap.h"
#include "platform/forms/ImageList.h"
#include "platform/rtl/Exception.h"
#include "tests/support/Desktop.h"

namespace kv {
namespace {

using Graphics = DesktopTest;

TEST_F(Graphics, ColoursAreResolvedAndFoundByName) {
    EXPECT_EQ(ColorToRGB(clBtnShadow), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(ColorFromName("CLRED"), Rgb(255, 0, 0));
    EXPECT_EQ(ColorFromName("clXyz"), std::nullopt);
}

TEST_F(Graphics, FontsShareAHandleUntilOneChangesAndReportOnlyRealChanges) {
    TFont source, font;
    int changes = 0;
    font.OnChange = [&] { ++changes; };
    const HFONT handle = font.Handle();
    font.Assign(source);
    font.SetSize(9);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(font.Handle(), handle) << "a window may be using it";

    source.SetStyle({fsBold});
    font.Assign(source);
    font.SetColor(clRed);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(font.Handle(), source.Handle());

    font.SetHeight(-20);
    EXPECT_EQ(source.GetHeight(), -12);
    EXPECT_NE(font.Handle(), source.Handle());
}

TEST_F(Graphics, CanvasKeepsItsSettingsAcrossARestoredContext) {
    TBitmap bitmap{8, 8};
    TCanvas& canvas = bitmap.Canvas();
    const int small = canvas.TextWidth("发票");
    int large = 0;
    {
        const SavedDC saved{canvas.Handle()};
        canvas.Font().SetHeight(-40);
        canvas.Pen().SetColor(clRed);
        canvas.Brush().SetColor(clBlue);
        canvas.Rectangle({0, 0, 3, 3});
        large = canvas.TextWidth("发票");
    }
    canvas.Rectangle({4, 4, 8, 8});
    EXPECT_EQ(canvas.GetPixel(4, 4), clRed);
    EXPECT_EQ(canvas.GetPixel(5, 5), clBlue);
    EXPECT_GT(large, small);
    EXPECT_EQ(canvas.TextWidth("发票"), large);
}

TEST_F(Graphics, CanvasLeavesAForeignContextWithItsOwnObjects) {
    const MemoryDC dc{CreateCompatibleDC(nullptr)};
    const auto objects = [&] {
        return std::vector{GetCurrentObject(dc.Get(), OBJ_FONT), GetCurrentObject(dc.Get(), OBJ_PEN),
                           GetCurrentObject(dc.Get(), OBJ_BRUSH)};
    };
    const auto before = objects();
    TCanvas canvas{dc.Get()};
    canvas.Pen().SetStyle(psDash);
    EXPECT_EQ(GetCurrentObject(canvas.Handle(), OBJ_PEN), canvas.Pen().Handle());
    canvas.SetHandle(nullptr);
    EXPECT_EQ(objects(), before);
    EXPECT_THROW(canvas.Handle(), EInvalidOperation);
}

TEST_F(Graphics, BrushFillsAndBacksTextUnlessClear) {
    TBitmap bitmap{30, 30};
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush().SetColor(clRed);
    canvas.Brush().SetStyle(bsClear);
    canvas.FillRect(bitmap.Rect());
    canvas.TextOut(0, 0, "  ");
    EXPECT_EQ(canvas.GetPixel(1, 1), clWhite);
    canvas.Brush().SetColor(clRed);
    canvas.TextOut(0, 0, "  ");
    EXPECT_EQ(canvas.GetPixel(1, 1), clRed);

    TBitmap pattern{3, 2};
    pattern.Canvas().SetPixel(1, 0, clBlue);
    canvas.Brush().SetBitmap(pattern);
    pattern.Clear();
    canvas.FillRect(bitmap.Rect());
    EXPECT_EQ(canvas.GetPixel(10, 20), clBlue);
    EXPECT_EQ(canvas.GetPixel(10, 21), clWhite);
}

TEST_F(Graphics, BitmapKeepsItsPixelsThroughResizingConversionAndCopying) {
    TBitmap bitmap{3, 2};
    bitmap.Canvas().SetPixel(2, 1, Rgb(1, 2, 3));
    EXPECT_EQ(bitmap.ScanLine(1)[2 * 3], 3);
    bitmap.SetSize(5, 4);
    bitmap.SetPixelFormat(pf32bit);
    TBitmap copy = bitmap;
    bitmap.Clear();

    EXPECT_EQ(copy.Quads(1)[2].rgbRed, 1);
    EXPECT_EQ(copy.Canvas().GetPixel(4, 3), clWhite);
    EXPECT_THROW(copy.ScanLine(4), EListError);
    EXPECT_THROW(copy.SetSize(1'000'000, 1'000'000), EOutOfResources);
    EXPECT_EQ(copy.Width(), 5);
}

TEST_F(Graphics, TransparentBitmapLeavesOutItsCornerColour) {
    TBitmap image{2, 1}, target{3, 1};
    image.Canvas().SetPixel(1, 0, clRed);
    image.SetTransparent(true);
    target.Canvas().FillRect(target.Rect(), clBlue);
    const auto images = Make<TImageList>(2, 1);
    images->Draw(target.Canvas(), 1, 0, images->Add(image));
    images->Draw(target.Canvas(), 0, 0, 1);
    EXPECT_EQ(target.Canvas().GetPixel(1, 0), clBlue);
    EXPECT_EQ(target.Canvas().GetPixel(2, 0), clRed);
}

TEST_F(Graphics, PictureReportsChangesOfItsOwnCopyOnly) {
    TBitmap bitmap{2, 2};
    TPicture picture;
    int changes = 0;
    picture.OnChange = [&] { ++changes; };
    picture.Assign(bitmap);
    bitmap.SetSize(9, 9);
    picture.Assign(picture);
    picture.Graphic()->SetTransparent(true);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(picture.Width(), 2);
}

}  // namespace
}  // namespace kv
