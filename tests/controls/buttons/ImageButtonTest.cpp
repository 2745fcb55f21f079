/*
 * Checks which image the button shows in each state, how it gets its size, and where it draws the
 * icon, arrow and caption on top. Images are plain squares made in memory, so one pixel at the
 * centre or the extent of a colour identifies them. Assigning the normal image also resizes the
 * button, so tests that need another size set it afterwards. The last test covers the global
 * registration of the PNG format and has to leave the registry as it found it.
 */
#include "controls/buttons/f_OrdoImageButton.h"
#include "controls/buttons/xppngimage.h"
#include "platform/forms/PopupMenu.h"
#include "tests/controls/buttons/ButtonFixtures.h"

namespace kv {
namespace {

/// A square of `color` with a red frame `frame` pixels wide.
TPNGObject Square(TColor color, int side = 20, int frame = 0) {
    TPNGObject image{side, side};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // A negative inflation shrinks the square, so whatever falls outside the smaller one
            // is frame. With a frame of 0 the whole square takes the colour.
            const TColor rgb = image.Rect().Inflated(-frame, -frame).Contains({x, y}) ? color : clRed;
            // Bytes are stored blue first, and an alpha of 255 keeps the pixel opaque, so painted
            // colours can be compared exactly.
            image.Row(y)[x] = {BYTE(BlueOf(rgb)), BYTE(GreenOf(rgb)), BYTE(RedOf(rgb)), 255};
        }
    }
    return image;
}

class ImageButton : public ButtonTest {
protected:
    TPNGImageButtonEx& AddButton(int top) {
        auto& added = AddCounted<TPNGImageButtonEx>(Bounds(20, top, 50, 50));
        // This shrinks the button from 50 by 50 to the 20 by 20 of the image, because automatic
        // sizing is on.
        added.SetPngImg(Square(clBlack));
        return added;
    }

    static TColor Shown(TControl& control) { return PixelAt(control, CenterOf(control)); }

    TPNGImageButtonEx& button = AddButton(20);
};

TEST_F(ImageButton, ShowsTheImageOfEachState) {
    button.SetPngOver(Square(clYellow));
    button.SetPngDown(Square(clGreen));
    EXPECT_EQ(Shown(button), clBlack);
    MoveMouse(button);
    EXPECT_EQ(Shown(button), clYellow);
    Click(button);
    // Without an up image, the button goes back to the over image after a click.
    EXPECT_EQ(Shown(button), clYellow);
    PressMouse();
    EXPECT_EQ(Shown(button), clGreen);
    MoveMouseAway();
    ReleaseMouse();
    EXPECT_EQ(Shown(button), clBlack);
    button.SetPngUp(Square(clBlue));
    Click(button);
    PressMouse(mbMiddle);
    // With an up image set, that one stays after the click. The middle button does not bring up
    // the down image.
    EXPECT_EQ(Shown(button), clBlue);
    ReleaseMouse(mbMiddle);
    // Two full clicks count; the press released outside and the middle button do not.
    EXPECT_EQ(clicks, 2);
}

TEST_F(ImageButton, DisabledFadesToAThirdAndIgnoresClicks) {
    button.SetEnabled(false);
    // Black at one third over the white form leaves two thirds of 255, which is 170.
    EXPECT_EQ(Shown(button), Rgb(170, 170, 170));
    Click(button);
    // Calling Click from code is refused as well, not just the mouse.
    button.Click();
    EXPECT_EQ(clicks, 0);
    button.SetEnabled(true);
    EXPECT_EQ(Shown(button), clBlack);
}

TEST_F(ImageButton, TakesTheSizeOfTheNormalImageAndGrowsForTheOthers) {
    int changes = 0;
    button.OnPictureChange = [&](TObject*) { ++changes; };
    button.SetPngOver(Square(clYellow, 10));
    EXPECT_EQ(button.GetWidth(), 20);
    button.SetPngDown(Square(clGreen, 31));
    // The 31 pixel image enlarges the button, and the normal one is centred in it: (31 - 20) / 2 =
    // 5.5, rounded up to 6.
    EXPECT_EQ(ExtentOf(button, clBlack), Bounds(6, 6, 20, 20));
    button.PngImg().Assign(Square(clBlack, 11));
    // Assigning the normal image sets the size afresh, so the button shrinks to 11 although the
    // down image is larger.
    EXPECT_EQ(button.BoundsRect().Size(), (TSize{11, 11}));
    EXPECT_EQ(changes, 3);
}

TEST_F(ImageButton, StretchesAroundFixedEdgesOrTiles) {
    button.SetPngImg(Square(clBlue, 20, 5));
    button.SetClientSize(60, 100);
    button.SetStretch(true);
    // The blue spans 5 to 15 of 20, the middle half, which becomes 15 to 45 of 60 and 25 to 75 of
    // 100.
    EXPECT_EQ(ExtentOf(button, clBlue), (TRect{15, 25, 45, 75}));
    button.SetFixedHeight(5);
    button.SetFixedWidth(5);
    // The nearest source pixel of the middle's last few is already one of the far edge.
    EXPECT_EQ(ExtentOf(button, clBlue), (TRect{5, 5, 53, 91}));
    button.SetTile(true);
    // Tiling repeats the whole image from the top left corner and disregards the fixed edges. 50
    // and 70 both leave 10 when divided by 20, which is blue, while 40 leaves 0 and hits the red
    // frame.
    EXPECT_EQ(PixelAt(button, {50, 70}), clBlue);
    EXPECT_EQ(PixelAt(button, {40, 70}), clRed);
}

TEST_F(ImageButton, DrawsIconArrowAndCaptionOverTheImage) {
    button.SetClientSize(100, 40);
    button.Icon().Assign(Square(clLime, 6));
    button.SetIconOffsetX(3);
    button.PopupArrow().Assign(Square(clBlue, 4));
    button.SetPopupArrowOffsetY(-2);
    // Centred, the icon would start at (100 - 6) / 2 = 47, and the offset of 3 moves it to 50.
    EXPECT_EQ(ExtentOf(button, clLime), Bounds(50, 17, 6, 6));
    EXPECT_EQ(ExtentOf(button, clBlue), TRect{});
    button.SetPopupMenu(form->Create<TPopupMenu>());
    // The arrow is drawn only with a menu attached. It ends 5 pixels before the right edge, 100 -
    // 4 - 5 = 91, and the offset lifts it from 18 to 16.
    EXPECT_EQ(ExtentOf(button, clBlue), Bounds(91, 16, 4, 4));

    button.Font().SetColor(clRed);
    button.SetAlignment(taLeftJustify);
    button.SetCaption("■");
    const TRect caption = ExtentOf(button, clRed);
    ASSERT_FALSE(caption.IsEmpty());
    EXPECT_LT(caption.Right, 20);
    button.SetCaptionOffsetX(7);
    EXPECT_EQ(ExtentOf(button, clRed), caption.Offset(7, 0));
}

TEST_F(ImageButton, OneOfAGroupStaysDown) {
    TPNGImageButtonEx& other = AddButton(80);
    for (TPNGImageButtonEx* each : {&button, &other}) {
        each->SetPngDown(Square(clGreen));
        each->SetGroupIndex(1);
    }
    Click(button);
    Click(other);
    Click(other);
    // With the mouse gone, the image shown depends on the down state alone.
    MoveMouseAway();
    EXPECT_EQ(std::pair(button.GetDown(), other.GetDown()), std::pair(false, true));
    EXPECT_EQ(std::pair(Shown(button), Shown(other)), std::pair(clBlack, clGreen));
}

TEST(PngRegistration, TakesBackOnlyItsOwn) {
    const auto extension = [] { return GraphicExtension(typeid(TPNGObject)); };
    RegisterPngFormat();
    EXPECT_EQ(extension(), "PNG");
    UnregisterPngFormat();
    EXPECT_EQ(extension(), "");

    // The format is now registered by someone else, so the pair of calls below has to leave that
    // entry in place.
    TPicture::RegisterFileFormat(TPNGObject::FileFormat());
    RegisterPngFormat();
    UnregisterPngFormat();
    EXPECT_EQ(extension(), "PNG");
    // The registry is global, so the entry is removed here to keep it from reaching other tests.
    TPicture::UnregisterGraphicClass(typeid(TPNGObject));
}

}  // namespace
}  // namespace kv
