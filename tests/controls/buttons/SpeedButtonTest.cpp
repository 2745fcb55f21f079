/*
 * Drives the speed button by mouse, keyboard and code, and checks its painted look, its clicks and
 * its down state. The fixture gives each part of the button its own colour, and Look samples the
 * face and both side edges, so one comparison shows which state was painted. Later tests cover the
 * ways a press can end without its release arriving: a dialog that takes it, a release outside, or
 * a handler that throws. In each of them the button has to come up again.
 */
#include "controls/buttons/ModalSpeedButton.h"
#include "platform/forms/PopupMenu.h"
#include "platform/rtl/Exception.h"
#include "tests/controls/buttons/ButtonFixtures.h"

namespace kv {
namespace {

// The point lies clear of a centred glyph, so it shows the bare face.
constexpr TPoint kFace{5, 5};
constexpr TPoint kLeftEdge{0, 10};
// The button is 80 wide, so 79 is its last column.
constexpr TPoint kRightEdge{79, 10};

class SpeedButton : public ButtonTest {
protected:
    TModalSpeedButton& AddButton(int top) {
        auto& added = AddCounted<TModalSpeedButton>(Bounds(20, top, 80, 40));
        // The default style paints a graded face, so the plain one is chosen to let a single pixel
        // stand for all of it.
        added.SetStyle(bsNormal);
        added.SetColor(clSilver);
        added.SetHotTrackColor(clYellow);
        added.SetColorWhenDown(clGreen);
        added.SetLightColor(clAqua);
        added.SetShadowColor(clNavy);
        added.SetBorderFocusColor(clMaroon);
        return added;
    }

    void SetGlyph(const std::vector<TColor>& cells) {
        const TBitmap strip = StripOf(cells);
        button.SetGlyph(&strip);
    }

    /// The face, the left edge and the right edge.
    std::array<TColor, 3> Look() {
        return {PixelAt(button, kFace), PixelAt(button, kLeftEdge), PixelAt(button, kRightEdge)};
    }

    TModalSpeedButton& button = AddButton(20);
};

TEST_F(SpeedButton, FaceAndFrameFollowTheMouseAndTheFocus) {
    EXPECT_EQ(Look(), (std::array{clSilver, clAqua, clNavy}));
    MoveMouse(button);
    EXPECT_EQ(Look(), (std::array{clYellow, clAqua, clNavy}));
    PressMouse();
    // Pressing swaps the light and the shadow edge, which makes the button look sunk.
    EXPECT_EQ(Look(), (std::array{clGreen, clNavy, clAqua}));
    ReleaseMouse();
    MoveMouseAway();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Look(), (std::array{clYellow, clMaroon, clMaroon})) << "the focus counts as hot";
    // The new button takes the focus away, which ends the hot look left by the click.
    AddButton(80).SetFocus();
    EXPECT_EQ(Look(), (std::array{clSilver, clAqua, clNavy}));

    button.SetFlat(true);
    // At rest a flat button has no frame, so its edges show the face colour. Under the mouse the
    // frame returns, unless HasBorder is off.
    EXPECT_EQ(Look(), (std::array{clSilver, clSilver, clSilver}));
    MoveMouse(button);
    EXPECT_EQ(Look(), (std::array{clYellow, clAqua, clNavy}));
    button.SetHasBorder(false);
    EXPECT_EQ(Look(), (std::array{clYellow, clYellow, clYellow}));
}

TEST_F(SpeedButton, ModernFaceFadesFromItsRidgeInsideARoundedFrame) {
    button.SetStyle(bsModern);
    button.SetColor(clBlack);
    // Black to 248 in blue alone makes 32 shades, 0 to 31 times 8, so one channel tells which band
    // was painted. The face is light near the top, darkest at row 10 and light again at the
    // bottom.
    button.SetLightColor(Rgb(0, 0, 248));
    // Rows 10 to 38 share 32 bands of 8 shades each; a later band covers an earlier one.
    for (const auto& [y, blue] : {std::pair{2, 224}, {10, 8}, {24, 128}, {37, 232}})
        EXPECT_EQ(PixelAt(button, {40, y}), Rgb(0, 0, blue)) << y;
    EXPECT_EQ(PixelAt(button, kLeftEdge), clNavy);
    EXPECT_EQ(PixelAt(button, {0, 0}), clWhite) << "the parent shows at the corner";
}

TEST_F(SpeedButton, GlyphStripShowsTheCellOfTheState) {
    SetGlyph({clRed, clGray, clBlue, clLime});
    // The number of cells is worked out from the strip. Their order is normal, disabled, down,
    // hot.
    EXPECT_EQ(button.GetNumGlyphs(), 4);
    // A 16 pixel cell is centred at (80 - 16) / 2 = 32 and (40 - 16) / 2 = 12.
    EXPECT_EQ(ExtentOf(button, clRed), Bounds(32, 12, 16, 15));
    MoveMouse(button);
    EXPECT_EQ(ExtentOf(button, clLime), Bounds(32, 12, 16, 15));
    PressMouse();
    // The glyph moves one pixel right and down while pressed, except in the bsEncarta style.
    EXPECT_EQ(ExtentOf(button, clBlue), Bounds(33, 13, 16, 15));
    button.SetStyle(bsEncarta);
    EXPECT_EQ(ExtentOf(button, clBlue), Bounds(32, 12, 16, 15));
    ReleaseMouse();
    button.SetEnabled(false);
    EXPECT_EQ(ExtentOf(button, clGray), Bounds(32, 12, 16, 15));
    EXPECT_EQ(PixelAt(button, kFace), clSilver) << "disabled under the mouse, it is no longer hot";
}

TEST_F(SpeedButton, LayoutAndAlignmentPlaceTheGlyphBesideTheCaption) {
    SetGlyph({clRed});
    button.SetCaption("保存");
    // The canvas needs the button's font before measuring, or the expected positions would be
    // worked out from another one.
    button.Canvas().Font().Assign(button.Font());
    // The trailing space is measured too, as it forms the gap between caption and glyph.
    const auto [width, height] = button.Canvas().TextExtent("保存 ");
    // Glyph and caption are centred as one block. When justified they keep 4 pixels from the edge:
    // 80 - 16 - 4 = 60 for a glyph at the right.
    const int row = (80 - width - 16) / 2, column = (40 - height - 16) / 2;
    const std::tuple<TModalSpeedButtonLayout, TAlignment, TPoint> cases[] = {
        {blGlyphLeft, taCenter, {row, 12}},          {blGlyphLeft, taRightJustify, {60 - width, 12}},
        {blGlyphRight, taCenter, {row + width, 12}}, {blGlyphRight, taLeftJustify, {4 + width, 12}},
        {blGlyphTop, taRightJustify, {60, column}},  {blGlyphBottom, taCenter, {32, column + height}},
    };
    for (const auto& [layout, alignment, at] : cases) {
        button.SetLayout(layout);
        button.SetAlignment(alignment);
        EXPECT_EQ(ExtentOf(button, clRed).TopLeft(), at) << layout << ", " << alignment;
    }
}

TEST_F(SpeedButton, TransparentButtonShowsOnlyItsPictureOnTheParent) {
    button.SetTransparent(true);
    button.SetFlat(true);
    button.GlyphNew().Assign(StripOf({clRed}));
    button.SetNumGlyphs(1);
    form->SetColor(clTeal);
    // Flat and transparent together leave neither face nor frame, so the form's teal shows at all
    // three points.
    EXPECT_EQ(Look(), (std::array{clTeal, clTeal, clTeal}));
    EXPECT_EQ(ExtentOf(button, clRed), Bounds(32, 12, 16, 15));
    EXPECT_EQ(ExtentOf(button, clFuchsia), TRect{});
}

TEST_F(SpeedButton, PopupMenuDrawsTheArrowAndOpensBelowBeforeTheClick) {
    struct TMenuSpy : TPopupMenu {
        // Recording the position instead of opening a menu keeps the test from waiting for a
        // choice.
        void Popup(TPoint at) override { At = at; }
        TPoint At;
    };
    button.GlyphArrow().Assign(StripOf({clRed}, 8));
    EXPECT_EQ(ExtentOf(button, clRed), TRect{});
    auto* menu = form->Create<TMenuSpy>();
    button.SetPopupMenu(menu);
    TPoint seen;
    // Reading the position inside the handler proves the order: it would still be unset if the
    // click came before the menu.
    button.OnClick = [&](TObject*) { seen = menu->At; };
    Click(button);
    // The menu opens at the button's lower left corner, as the button is 40 high.
    EXPECT_EQ(seen, button.ClientToScreen({0, 40}));
    // The arrow ends 5 pixels before the right edge: 80 - 8 - 5 = 67.
    EXPECT_EQ(ExtentOf(button, clRed), Bounds(67, 16, 8, 7));
}

TEST_F(SpeedButton, SkinHasADisabledLookAndEndsWithACustomColour) {
    for (const auto& [skin, face, disabledFace] :
         {std::tuple{3, 4676562u, 13421772u}, {9, 16777215u, 16316664u}}) {
        button.SetSkinIndex(skin);
        // A new disabled font colour leaves the skin in force, unlike the shadow colour below,
        // which ends it.
        button.SetDisableFontColor(face);
        button.SetEnabled(false);
        EXPECT_EQ(PixelAt(button, kFace), disabledFace);
        button.SetEnabled(true);
        EXPECT_EQ(PixelAt(button, kFace), face);
        EXPECT_EQ(button.GetSkinIndex(), skin);
    }
    // An index past the last skin raises an error instead of being ignored or clamped.
    EXPECT_THROW(button.SetSkinIndex(18), EListError);
    button.SetShadowColor(clRed);
    EXPECT_EQ(button.GetSkinIndex(), kNoSkin);

    button.SetSkinIndex(0);
    button.SetColorStyle(lcsBlue);
    EXPECT_EQ(button.GetSkinIndex(), kNoSkin);
    EXPECT_EQ(button.GetColor(), 16744448u);
    // A colour style sets more than colours: it also switches the button to the modern look.
    EXPECT_EQ(button.GetStyle(), bsModern);
}

TEST_F(SpeedButton, OneOfAGroupStaysDown) {
    TModalSpeedButton& other = AddButton(80);
    button.SetGroupIndex(1);
    other.SetGroupIndex(1);
    const auto downs = [&] { return std::pair{button.GetDown(), other.GetDown()}; };
    Click(button);
    EXPECT_EQ(downs(), std::pair(true, false));
    Click(other);
    // The second click on the button that is down does not raise it, because AllowAllUp is still
    // off.
    Click(other);
    EXPECT_EQ(downs(), std::pair(false, true));
    other.AllowAllUp = true;
    Click(other);
    EXPECT_EQ(downs(), std::pair(false, false));
}

TEST_F(SpeedButton, KeysClickOnTheirWayDown) {
    button.SetCaption("保存(&S)");
    PressKey(VK_TAB);
    for (const WORD key : {VK_SPACE, VK_RETURN}) {
        clicks = 0;
        HoldKey(key);
        EXPECT_EQ(PixelAt(button, kFace), clGreen);
        // Going down again without a release acts as auto-repeat, and each time counts as a click.
        // The release adds none, which makes 2.
        HoldKey(key);
        ReleaseKey(key);
        EXPECT_EQ(clicks, 2);
        EXPECT_FALSE(button.GetDown());
    }
    AddButton(80).SetFocus();
    PressKey('S', {ssAlt});
    // The count continues from the 2 of the last round. The accelerator also brings the focus back
    // from the other button.
    EXPECT_EQ(clicks, 3);
    EXPECT_TRUE(button.Focused());
    EXPECT_FALSE(button.GetDown());
}

TEST_F(SpeedButton, StaysDownInItsGroupWhenAKeyPressedElsewhereIsReleasedHere) {
    TModalSpeedButton& other = AddButton(80);
    button.SetGroupIndex(1);
    other.SetGroupIndex(1);
    button.SetDown(true);
    button.SetFocus();
    // The press behind this release happened elsewhere, so it must not undo a down state that
    // belongs to the group.
    for (const WORD key : {VK_RETURN, VK_SPACE}) {
        ReleaseKey(key);
        EXPECT_TRUE(button.GetDown()) << key;
    }
}

TEST_F(SpeedButton, ComesUpWhenTheReleaseGoesElsewhere) {
    button.SetFocus();
    button.OnClick = ShowDialog;
    // The click opens the dialog while Enter is held, so the dialog receives the release and the
    // button has to come up without it.
    const WhenModal byKey{[](TForm&) { ReleaseKey(VK_RETURN); }};
    HoldKey(VK_RETURN);
    EXPECT_FALSE(button.GetDown());

    MoveMouse(button);
    PressMouse(mbMiddle);
    MoveMouseAway();
    ReleaseMouse(mbMiddle);
    EXPECT_FALSE(button.GetDown());

    // Here the dialog opens from the mouse press itself, before any click, and the release goes to
    // the dialog. The handler takes the remaining event arguments without using them.
    button.OnMouseDown = [](TObject* sender, auto...) { ShowDialog(sender); };
    const WhenModal byPress{[](TForm&) { ReleaseMouse(); }};
    MoveMouse(button);
    PressMouse();
    EXPECT_FALSE(button.GetDown());
}

TEST_F(SpeedButton, ComesUpAfterAFailingHandler) {
    button.OnClick = [](TObject*) { throw Exception{"失败"}; };
    Click(button);
    // The exception leaves the click early, so the down state has to be reset on that path too.
    EXPECT_FALSE(button.GetDown());
    PressKey(VK_SPACE);
    EXPECT_FALSE(button.GetDown());
    // One error for the mouse click and one for the key: both reached the application's error
    // handling and neither was lost.
    EXPECT_EQ(TakeErrors().size(), 2u);
}

}  // namespace
}  // namespace kv
