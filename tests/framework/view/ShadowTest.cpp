#include "framework/view/ShadowBitmap.h"
#include "framework/view/f_Kelvora_QN_UIView_UIViewForm.h"
#include "framework/view/f_ShadowFrame.h"
#include "tests/support/Desktop.h"

namespace kv {
namespace {

int AlphaAt(const TBitmap& bitmap, int x, int y) {
    return reinterpret_cast<const RGBQUAD*>(bitmap.ScanLine(y))[x].rgbReserved;
}

HWND VisibleWindowBelow(HWND window) {
    do window = GetWindow(window, GW_HWNDNEXT);
    while (window && !IsWindowVisible(window));
    return window;
}

TEST(ShadowBitmap, BlursInPlaceAndClampsAtTheEdges) {
    TBitmap bitmap{2, 2, pf32bit};
    ClearPixels(bitmap);
    bitmap.Quads(0)[0] = {200, 0, 0, 7};
    BlurColors(bitmap, 1);
    // Each pixel averages all four, the earlier ones with their new values.
    EXPECT_EQ(bitmap.Quads(0)[0].rgbBlue, 50);
    EXPECT_EQ(bitmap.Quads(0)[1].rgbBlue, 12);
    EXPECT_EQ(bitmap.Quads(1)[0].rgbBlue, 15);
    EXPECT_EQ(bitmap.Quads(1)[1].rgbBlue, 19);
    EXPECT_EQ(AlphaAt(bitmap, 0, 0), 7);
}

TEST(ShadowBitmap, FadesOutwardsWithoutSeamsAtAnySize) {
    TBitmap pattern = ShadowTemplateShape();
    BlurColors(pattern, 2);
    TintTemplateRim(pattern, clRed);

    TBitmap shadow{432, 332, pf32bit};
    AssembleShadow(shadow, pattern);
    for (int depth = 0; depth < kShadowMargin; ++depth) {
        const auto sides = [&](int along) {
            return std::array{AlphaAt(shadow, along, depth), AlphaAt(shadow, along, 331 - depth),
                              AlphaAt(shadow, depth, along), AlphaAt(shadow, 431 - depth, along)};
        };
        for (int along = 32; along < 300; ++along)
            ASSERT_EQ(sides(along), sides(100)) << depth << ' ' << along;
        for (const int alpha : sides(100)) {
            EXPECT_TRUE(depth > 0 || alpha < 3) << alpha;
            EXPECT_TRUE(depth < kShadowMargin - 1 || (alpha > 30 && alpha < 200)) << alpha;
        }
    }
    const RGBQUAD pixel = shadow.Quads(100)[kShadowMargin - 1];
    EXPECT_EQ(pixel.rgbRed, pixel.rgbReserved);
    EXPECT_EQ(pixel.rgbBlue, 0);

    for (const int side : {32, 33, 63, 64}) {
        shadow.SetSize(side, side);
        AssembleShadow(shadow, pattern);
        EXPECT_EQ(AlphaAt(shadow, side - 16, side - 16), AlphaAt(pattern, 119, 119)) << side;
    }
}

class Shadow : public DesktopTest {
protected:
    Shadow() {
        view->SetBorderStyle(bsNone);
        view->SetBounds(100, 100, 400, 300);
        view->SetColor(clWhite);
        view->ShadowForm = true;
    }

    void ShowWithShadow() {
        ShowAndWait(*view);
        WaitUntil([this] { return ShadowRect().has_value(); });
    }

    /// Nothing while the shadow is hidden.
    std::optional<TRect> ShadowRect() {
        TRect rect;
        if (!IsWindowVisible(shadow.WindowIfAny())) return std::nullopt;
        GetWindowRect(shadow.Handle(), rect.Native());
        return rect;
    }

    TRect AroundView() { return view->BoundsRect().Inflated(kShadowMargin, kShadowMargin); }

    Owned<TQNUIViewForm> view = Make<TQNUIViewForm>();
    TFormShadow& shadow = dynamic_cast<TFormShadow&>(*view->Components().back());
};

TEST_F(Shadow, FollowsItsFormFromBelow) {
    ShowWithShadow();
    EXPECT_EQ(ShadowRect(), Bounds(84, 84, 432, 332));
    EXPECT_EQ(GetActiveWindow(), view->Handle());
    EXPECT_NE(WindowFromPoint({99, 200}), shadow.Handle());

    for (const TRect bounds : {Bounds(150, 120, 400, 300), Bounds(150, 120, 200, 100),
                               Bounds(50, 60, 500, 400), Bounds(70, 60, 600, 40)}) {
        view->SetBoundsRect(bounds);
        EXPECT_EQ(ShadowRect(), AroundView());
        EXPECT_EQ(VisibleWindowBelow(view->Handle()), shadow.Handle());
        EXPECT_EQ(shadow.ShadowBitmap().Rect().Size(), AroundView().Size());
    }
    WaitUntil([&] { return AlphaAt(shadow.ShadowBitmap(), 300, 30) == 255; });
    shadow.SetOffset(3);
    EXPECT_EQ(ShadowRect(), AroundView().Offset(3, 3));
}

TEST_F(Shadow, IsGreyAndHidesNothingEvenWithoutACompositor) {
    const auto behind = Make<TForm>();
    behind->SetColor(clWhite);
    behind->SetBounds(0, 0, 600, 500);
    ShowAndWait(*behind);
    ShowWithShadow();
    const auto below = [](int distance) {
        TBitmap pixel{1, 1};
        CopyPixels(pixel.Canvas().Handle(), pixel.Rect(), WindowDC{}.Get(),
                   Bounds(300, 400 + distance, 1, 1));
        return pixel.Canvas().GetPixel(0, 0);
    };
    WaitUntil([&] { return RedOf(below(0)) > 64 && RedOf(below(0)) < 224; });
    for (int distance = 1; distance < kShadowMargin; ++distance)
        EXPECT_GT(RedOf(below(distance)), 64) << distance;

    WaitUntil([&] { return AlphaAt(shadow.ShadowBitmap(), 300, 30) == 255; });
    view->SetColor(clBlue);
    WaitUntil([&] { return below(-1) == clBlue; });
}

TEST_F(Shadow, ShowsOnlyAroundANormalWindow) {
    ShowWithShadow();
    for (const TWindowState state : {wsMaximized, wsMinimized}) {
        view->SetWindowState(state);
        EXPECT_EQ(ShadowRect(), std::nullopt) << state;
        view->SetWindowState(wsNormal);
        EXPECT_EQ(ShadowRect(), AroundView()) << state;
    }

    view->Hide();
    EXPECT_EQ(ShadowRect(), std::nullopt);
    view->SetLeft(200);
    view->Show();
    EXPECT_EQ(ShadowRect(), AroundView());
    shadow.SetShadowVisible(false);
    view->SetLeft(100);
    EXPECT_EQ(ShadowRect(), std::nullopt);
}

TEST_F(Shadow, TakesTheShapeOfARegion) {
    SetWindowRgn(view->Handle(), CreateEllipticRgn(0, 0, 400, 300), FALSE);
    ShowWithShadow();
    EXPECT_GT(AlphaAt(shadow.ShadowBitmap(), 15, 166), 0);
    EXPECT_EQ(AlphaAt(shadow.ShadowBitmap(), 15, 30), 0);
    EXPECT_EQ(AlphaAt(shadow.ShadowBitmap(), 216, 166), 0);
}

TEST_F(Shadow, IsNeverBuiltForAnEmbeddedPage) {
    const auto page = Make<TQNUIViewForm>();
    page->ShadowForm = true;
    page->SetParent(view.get());
    page->Show();
    ShowWithShadow();  // by then the page's delay, which began first, is over too
    page->SetBounds(10, 10, 100, 100);
    EXPECT_FALSE(dynamic_cast<TFormShadow&>(*page->Components().back()).HandleAllocated());
}

}  // namespace
}  // namespace kv
