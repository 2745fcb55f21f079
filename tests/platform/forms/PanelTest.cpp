#include "platform/forms/Panel.h"

#include "platform/forms/Bitmap.h"
#include "tests/support/Desktop.h"

namespace kv {
namespace {

using Panel = FormTest;

TEST_F(Panel, KeepsAlignedChildrenOffItsBorder) {
    auto& panel = Add<TOrdoPanel>(Bounds(10, 10, 100, 50));
    auto& child = Add<TPanel>({}, &panel);
    child.SetAlign(alClient);
    panel.SetColor(clYellow);
    EXPECT_EQ(child.BoundsRect(), (TRect{0, 0, 100, 50}));

    panel.SetBorderColor(clRed);
    panel.SetBorderSides({beLeft, beBottom});
    EXPECT_EQ(child.BoundsRect(), (TRect{1, 0, 100, 49}));
    for (const TPoint at : {TPoint{0, 20}, {50, 49}}) EXPECT_EQ(PixelAt(panel, at), clRed);
    for (const TPoint at : {TPoint{1, 20}, {50, 48}, {50, 0}, {99, 20}})
        EXPECT_EQ(PixelAt(panel, at), clYellow);
}

TEST_F(Panel, StretchesItsPicture) {
    auto& panel = Add<TPanel>(Bounds(10, 10, 100, 50));
    TBitmap picture{2, 1};
    picture.Canvas().SetPixel(1, 0, clBlue);
    panel.BackgroundPicture().Assign(picture);
    EXPECT_EQ(PixelAt(panel, {5, 25}), clWhite);
    EXPECT_EQ(PixelAt(panel, {95, 45}), clBlue);
}

}  // namespace
}  // namespace kv
