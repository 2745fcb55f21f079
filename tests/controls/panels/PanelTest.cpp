/*
 * A panel is placed on a form, its properties are changed and the outcome is read from the screen
 * or from the bounds of its children. The first group covers caption, frame, transparency,
 * pictures, updates, enabling and mouse events. The second puts oversized content into a panel
 * tied to a separate scroll bar. There the position of the bar and the top of the content must
 * always mirror each other, through resizing, hiding, replacing and freeing.
 */
#include "controls/panels/XPTillerPanel.h"
#include "platform/forms/Panel.h"
#include "tests/controls/Pixels.h"

namespace kv {
namespace {

/// The rectangle around the pixels of a control that are not `background`.
TRect InkOf(TWinControl& control, TColor background) {
    TBitmap image{control.ClientWidth(), control.ClientHeight()};
    control.PaintTo(image.Canvas().Handle());
    return BoundsWhere(image, [background](TColor seen) { return seen != background; });
}

class XPPanel : public FormTest {
protected:
    XPPanel() {
        panel.SetColor(clRed);
        // Keeps the pointer off the panel, which starts at (20, 20), so that a test begins with
        // the mouse outside.
        MoveMouse(*form, TPoint{1, 1});
    }

    TColor Middle() { return PixelAt(panel, CenterOf(panel)); }

    TXPTillerPanel& panel = Add<TXPTillerPanel>(Bounds(20, 20, 120, 60));
};

TEST_F(XPPanel, AlignsItsCaptionBothWays) {
    panel.SetCaption("发票");
    const TRect centred = InkOf(panel, clRed);
    // Left and right edges add up to the full width when the ink is centred. The allowance covers
    // the uneven space that glyphs have around them.
    EXPECT_NEAR(centred.Left + centred.Right, 120, 6);
    EXPECT_NEAR(centred.Top + centred.Bottom, 60, 6);
    panel.SetAlignment(taRightJustify);
    panel.SetAlignmentVertical(avBottom);
    const TRect corner = InkOf(panel, clRed);
    EXPECT_NEAR(corner.Right, 118, 2);
    EXPECT_NEAR(corner.Bottom, 57, 3);
}

TEST_F(XPPanel, KeepsItsChildrenInsideTheFrame) {
    auto& child = Add<TPanel>({}, &panel);
    child.SetAlign(alClient);
    child.SetColor(clLime);
    panel.SetBorderOuter(fsFlat);
    panel.SetBorderWidth(2);
    panel.SetBorderInner(fsStatus);
    panel.SetBorderSides({sdLeft, sdBottom});
    // Flat line, border and inner line take 1 + 2 + 1 = 4 pixels, but only on the left and at the
    // bottom. Children count from the inside of the frame, so the left edge is still 0.
    EXPECT_EQ(child.BoundsRect(), (TRect{0, 0, 116, 56}));
    Pump();

    panel.SetFlatColor(clBlue);
    panel.SetFlatColorAdjustment(0);
    panel.SetBorderColor(clYellow);
    panel.SetBorderShadow(clBlack);
    int x = 20;
    // From the panel's left edge inwards: the outer line, two pixels of border, the inner line's
    // shadow, then the child.
    for (const TColor color : {clBlue, clYellow, clYellow, clBlack, clLime})
        EXPECT_EQ(PixelAt(*form, {x++, 40}), color) << x;
    // The top right corner has no frame, so the child reaches it.
    EXPECT_EQ(PixelAt(*form, {139, 20}), clLime);
    EXPECT_EQ(PixelAt(*form, {80, 79}), clBlue);
}

TEST_F(XPPanel, BlendsWithWhatLiesBehind) {
    form->SetColor(clBlue);
    panel.SetTransparent(true);
    // The value is the weight of the panel's own red: 128 gives 128 red and 127 blue. The top
    // value is an exception: 255 shows only what lies behind, while 254 is almost solid red.
    const std::pair<BYTE, TColor> cases[] = {
        {255, clBlue}, {254, Rgb(254, 0, 1)}, {128, Rgb(128, 0, 127)}, {0, clBlue}};
    for (const auto& [value, color] : cases) {
        panel.SetTransparentValue(value);
        EXPECT_EQ(Middle(), color) << int{value};
    }
    // A change behind the panel must show through without the panel itself being touched.
    form->SetColor(clLime);
    EXPECT_EQ(Middle(), clLime);
    panel.SetTransparent(false);
    EXPECT_EQ(Middle(), clRed);
}

TEST_F(XPPanel, ShowsThroughTransparentPanelsAsItChanges) {
    panel.SetBorderWidth(5);
    panel.SetGradientDirection(gdDiagonalUp);
    panel.SetGradientColorStop(clBlue);
    panel.SetUseGradients(true);
    // The two spots that will lie under pixel (5, 5) of the inner panel, with the glass at 10 and
    // then at 70.
    const TColor left = PixelAt(panel, {15, 15}), right = PixelAt(panel, {75, 15});
    ASSERT_NE(left, right);

    auto& glass = Add<TXPTillerPanel>(Bounds(10, 10, 30, 30), &panel);
    auto& inner = Add<TXPTillerPanel>(Bounds(0, 0, 30, 30), &glass);
    glass.SetTransparent(true);
    inner.SetTransparent(true);
    // Two transparent layers lie on top of each other, so the gradient has to come through both
    // and at the right offset.
    EXPECT_EQ(PixelAt(inner, {5, 5}), left);
    glass.SetLeft(70);
    EXPECT_EQ(PixelAt(inner, {5, 5}), right);
    panel.SetUseGradients(false);
    EXPECT_EQ(PixelAt(inner, {5, 5}), clRed);
}

TEST_F(XPPanel, PlacesItsPicture) {
    TBitmap picture{20, 10};
    picture.Canvas().FillRect({0, 0, 10, 10}, clLime);
    picture.Canvas().FillRect({10, 0, 20, 10}, clBlue);
    panel.BackgroundPicture().Assign(picture);
    // The picture is 20 by 10, lime on the left and blue on the right. Centred, it starts at (50,
    // 25). Tiled, column 55 is the picture's column 15, thus blue, and 65 is column 5, thus lime.
    // Where no picture lies, the expected colour is white and not the panel's red.
    const struct {
        TXPTilrePictureOptions Options;
        TPoint At;
        TColor Color;
    } cases[] = {
        {{}, {15, 5}, clBlue},
        {{}, {25, 5}, clWhite},
        {{poCenter}, {55, 30}, clLime},
        {{poStretch}, {50, 55}, clLime},
        {{poTile}, {55, 45}, clBlue},
        {{poTile}, {65, 45}, clLime},
        {{poTransparent}, {5, 5}, clWhite},
    };
    for (const auto& [options, at, color] : cases) {
        panel.SetBackgroundOptions(options);
        EXPECT_EQ(PixelAt(panel, at), color) << options.Bits();
    }
    // Sizes the panel by the picture and leaves its position alone.
    panel.SetBackgroundOptions({poAutoSize});
    EXPECT_EQ(panel.BoundsRect(), Bounds(20, 20, 20, 10));
}

TEST_F(XPPanel, PaintsOnceAtTheEndOfAnUpdate) {
    int paints = 0;
    panel.OnPaint = [&](TObject*) { ++paints; };
    panel.BeginUpdate();
    panel.BeginUpdate();
    panel.SetColor(clBlue);
    panel.EndUpdate();
    // Two calls of BeginUpdate are open, so the first EndUpdate must not paint yet.
    EXPECT_EQ(Middle(), clRed);
    panel.EndUpdate();
    EXPECT_EQ(paints, 1);
    panel.OnPaint = nullptr;
    EXPECT_EQ(Middle(), clBlue);
}

TEST_F(XPPanel, RestoresWhichChildrenWereEnabled) {
    auto& on = Add<TPanel>({}, &panel);
    auto& off = Add<TPanel>({}, &panel);
    auto& gone = Add<TPanel>({}, &panel);
    off.SetEnabled(false);
    gone.SetEnabled(false);
    panel.SetEnabled(false);
    EXPECT_FALSE(on.GetEnabled());
    // Freed while the panel remembers it as disabled, so that memory must not be followed when the
    // panel is enabled again.
    gone.Free();
    auto& late = Add<TPanel>({}, &panel);
    // Disabled only after the panel was, so it is not among those remembered and gets enabled
    // along with the rest.
    late.SetEnabled(false);
    panel.SetEnabled(true);
    EXPECT_TRUE(on.GetEnabled() && late.GetEnabled());
    EXPECT_FALSE(off.GetEnabled());
}

TEST_F(XPPanel, ReportsTheMouse) {
    String log;
    panel.OnMouseEnter = [&](TObject*) { log += "enter "; };
    panel.OnMouseLeave = [&](TObject*) { log += "leave "; };
    MoveMouse(panel);
    MoveMouse(*form);
    EXPECT_EQ(log, "enter leave ");
}

TEST_F(XPPanel, KeepsItsPlaceInARowAtTheBottom) {
    auto& above = Add<TXPTillerPanel>(Bounds(0, 0, 10, 20));
    panel.SetAlign(alBottom);
    above.SetAlign(alBottom);
    panel.SetHeight(10);
    // Growing from 20 to 100 must not let the upper panel slip below the one that was aligned
    // first.
    above.SetHeight(100);
    EXPECT_EQ(panel.BoundsRect().Bottom, form->ClientHeight());
    EXPECT_EQ(above.BoundsRect().Bottom, panel.GetTop());
}

/// Content of 300 by 300 in a view that is 400 wide and 200 high.
class ScrolledPanel : public FormTest {
protected:
    ScrolledPanel() {
        panel.SetAlign(alClient);
        bar.SetAlign(alRight);
        panel.SetVScrollBar(&bar);
    }

    // Declared before the others, because the panel and the bar are created inside it.
    TPanel& frame = Add<TPanel>(Bounds(10, 10, 400, 200));
    TXPTillerPanel& panel = Add<TXPTillerPanel>({}, &frame);
    TPanel& content = Add<TPanel>(Bounds(0, 0, 300, 300), &panel);
    TXPTillerScrollBar& bar = Add<TXPTillerScrollBar>(Bounds(0, 0, 10, 50), &frame);
};

TEST_F(ScrolledPanel, ScrollsWithTheMouse) {
    ASSERT_TRUE(bar.GetVisible());
    // The range 0 to 299 covers 300 pixels, and with a page of 200 the furthest position is 100.
    EXPECT_EQ(std::pair(bar.GetMax(), bar.GetPageSize()), std::pair(299, 200));
    MoveMouse(bar, TPoint{5, 30});
    PressMouse();
    MoveMouse(bar, TPoint{5, 60});
    ReleaseMouse();
    EXPECT_EQ(content.GetTop(), -50);
}

TEST_F(ScrolledPanel, GivesBackWhatNoLongerNeedsScrolling) {
    bar.SetPosition(100);
    frame.SetHeight(230);
    // A view of 230 leaves 300 - 230 = 70 to scroll, so the bar falls back from 100 and the
    // content comes down with it.
    EXPECT_EQ(std::pair(bar.GetPosition(), content.GetTop()), std::pair(70, -70));
    content.SetHeight(260);
    panel.UpdateScrollBars();
    EXPECT_EQ(std::pair(bar.GetPosition(), content.GetTop()), std::pair(30, -30));

    frame.SetHeight(260);
    EXPECT_FALSE(bar.GetVisible());
    // Once the content fits, it returns to the top and the panel takes over the 10 pixels of the
    // hidden bar.
    EXPECT_EQ(content.GetTop(), 0);
    EXPECT_EQ(panel.GetWidth(), 400);
    frame.SetHeight(200);
    EXPECT_EQ(bar.BoundsRect(), Bounds(390, 0, 10, 200));
    EXPECT_EQ(panel.GetWidth(), 390);
}

TEST_F(ScrolledPanel, MovesItsChildrenAsFarAsItsBarGoesBackWhenItGrows) {
    // Content 250 high, scrolled by 100, in a view grown by 20: the bar can stand no further down than 30.
    bar.SetPosition(100);
    content.SetHeight(250);
    frame.SetHeight(220);
    EXPECT_EQ(std::pair(bar.GetPosition(), content.GetTop()), std::pair(30, -30));
}

TEST_F(ScrolledPanel, MovesItsChildrenToTheBarThatItIsGivenAndBackWithoutOne) {
    // Unaligned, the panel updates the bar only as it takes it.
    panel.SetAlign(alNone);
    bar.SetPosition(100);
    auto& other = Add<TXPTillerScrollBar>(Bounds(0, 0, 10, 50), &frame);
    // This bar already stands at 20, so taking it over moves the content from -100 to -20.
    other.SetParams(0, 299, 20, 200);
    panel.SetVScrollBar(&other);
    EXPECT_EQ(std::pair(other.GetMax(), content.GetTop()), std::pair(299, -20));
    panel.SetVScrollBar(nullptr);
    EXPECT_EQ(content.GetTop(), 0);
}

TEST_F(ScrolledPanel, ScrollsBothWaysAndFollowsAResizeAtOnce) {
    auto& across = Add<TXPTillerScrollBar>(Bounds(10, 300, 10, 100));
    across.SetKind(sbHorizontal);
    panel.SetHScrollBar(&across);
    EXPECT_FALSE(across.GetVisible());
    // Client alignment would set the width back to what the frame allows.
    panel.SetAlign(alNone);
    panel.SetWidth(250);
    // The content needs 300 and gets 250. Both tells the bar that the vertical one is showing as
    // well.
    EXPECT_TRUE(across.GetVisible() && across.Both);
    across.SetPosition(20);
    bar.SetPosition(30);
    EXPECT_EQ(content.BoundsRect().TopLeft(), (TPoint{-20, -30}));
}

TEST_F(ScrolledPanel, MovesAlignedChildrenButNotItsOwnBar) {
    // The bar is now a child like the content, but scrolling must not carry it along.
    bar.SetParent(&panel);
    content.SetAlign(alTop);
    bar.SetPosition(40);
    // Aligning to the top would normally give 0, and has to take the scrolled distance into
    // account.
    panel.Realign();
    EXPECT_EQ(content.GetTop(), -40);
    EXPECT_EQ(bar.BoundsRect(), Bounds(390, 0, 10, 200));
}

TEST_F(ScrolledPanel, ShowsItsBarOnlyWithItselfAndWhenNeeded) {
    panel.Hide();
    EXPECT_FALSE(bar.GetVisible());
    panel.Show();
    EXPECT_TRUE(bar.GetVisible());
    content.SetHeight(50);
    panel.Hide();
    // Showing the panel decides anew whether the bar is needed, rather than bringing back the one
    // that was visible before.
    panel.Show();
    EXPECT_FALSE(bar.GetVisible());

    // Resized while hidden, an unaligned panel shows no bar, and once shown only the one it needs.
    content.SetHeight(300);
    panel.SetAlign(alNone);
    panel.Hide();
    panel.SetHeight(100);
    EXPECT_FALSE(bar.GetVisible());
    panel.Show();
    EXPECT_TRUE(bar.GetVisible());
    panel.Hide();
    panel.SetHeight(400);
    panel.Show();
    EXPECT_FALSE(bar.GetVisible());
}

TEST_F(ScrolledPanel, ShowsNoIdleBarOfItsOwnWhenDisabledOrEnabled) {
    bar.SetParent(&panel);
    content.SetHeight(50);
    panel.UpdateScrollBars();
    for (const bool enabled : {false, true}) {
        // As a child of the panel the bar is switched along with it, which must not make it
        // visible.
        panel.SetEnabled(enabled);
        EXPECT_FALSE(bar.GetVisible()) << enabled;
        EXPECT_EQ(bar.GetEnabled(), enabled);
    }
}

TEST_F(ScrolledPanel, AndItsBarOutliveEachOther) {
    auto& other = Add<TXPTillerScrollBar>({});
    panel.SetHScrollBar(&other);
    other.Free();
    // The panel has to forget a freed bar, or its next update would reach into freed memory.
    EXPECT_EQ(panel.GetHScrollBar(), nullptr);
    panel.Free();
    // The bar belongs to the frame and lives on, so its handlers must no longer lead to the freed
    // panel.
    EXPECT_FALSE(bar.OnChange || bar.OnLastChange);
}

}  // namespace
}  // namespace kv
