/*
 * Pins the property values a control has straight after it is created, because a layout that
 * leaves a property out relies on them. One test covers the speed button, one the two flat check
 * controls through a shared helper, and one the image button. A changed default alters screens
 * that never mention the property, so a failure here is more than a number to update.
 */
#include "controls/buttons/ModalSpeedButton.h"
#include "controls/buttons/XPTillerCheckBox.h"
#include "controls/buttons/XPTillerRadioButton.h"
#include "controls/buttons/f_OrdoImageButton.h"
#include "tests/support/Desktop.h"

namespace kv {
namespace {

/// What a layout that sets nothing gets: each control as it is made, on a form.
using NewButton = FormTest;

TEST_F(NewButton, SpeedButtonIsAModernBlueFace) {
    const auto& button = Place<TModalSpeedButton>();
    EXPECT_EQ(button.BoundsRect().Size(), (TSize{67, 22}));
    EXPECT_EQ(button.GetAlignment(), taCenter);
    EXPECT_FALSE(button.AllowAllUp);
    EXPECT_EQ(button.GetCaption(), "");
    EXPECT_EQ(button.GetColor(), TColor{16571337});
    // Pressed and hot share one colour by default, so in this state the face alone does not tell
    // them apart.
    EXPECT_EQ(button.GetColorWhenDown(), TColor{16433314});
    EXPECT_EQ(button.GetHotTrackColor(), TColor{16433314});
    EXPECT_EQ(button.GetLightColor(), clWhite);
    EXPECT_EQ(button.GetShadowColor(), TColor{12354147});
    EXPECT_EQ(button.GetBorderFocusColor(), TColor{15647863});
    EXPECT_EQ(button.GetDisableFontColor(), TColor{8882055});
    EXPECT_EQ(button.GetColorStyle(), lcsCustom);
    EXPECT_FALSE(button.GetDown());
    EXPECT_FALSE(button.GetFlat());
    EXPECT_EQ(button.GetGroupIndex(), 0);
    EXPECT_TRUE(button.GetHasBorder());
    EXPECT_FALSE(button.GetBoldFocusBorder());
    EXPECT_EQ(button.GetLayout(), blGlyphLeft);
    // The count is 0 while there is no glyph; assigning a strip with SetGlyph works it out from
    // the picture.
    EXPECT_EQ(button.GetNumGlyphs(), 0);
    EXPECT_EQ(button.GetStyle(), bsModern);
    EXPECT_FALSE(button.GetTransparent());
    // Skins are numbered from 0, so -1 means that the button uses its own colours.
    EXPECT_EQ(button.GetSkinIndex(), -1);
    EXPECT_EQ(button.ButtonKind, mbkNormal);
    EXPECT_TRUE(button.TabStop);
}

/// The check box and the radio button differ only in one colour that no painting reads.
template <class Control>
void ExpectFlatIndicator(const Control& control, TColor unFocusBorderColor) {
    EXPECT_EQ(control.GetDisabledColor(), clGray);
    EXPECT_EQ(control.GetMouseOutBorderColor(), clNavy);
    EXPECT_EQ(control.GetMouseOutInnerColor(), clWhite);
    EXPECT_EQ(control.GetMouseInBorderColor(), clGreen);
    // clActiveBorder is a system colour. The test compares the symbolic value, so it does not
    // depend on the desktop's theme.
    EXPECT_EQ(control.GetMouseInInnerColor(), clActiveBorder);
    EXPECT_EQ(control.GetCheckedAreaSelectBorderColor(), clActiveBorder);
    EXPECT_EQ(control.GetCheckedAreaSelectColor(), clSilver);
    EXPECT_EQ(control.GetFocusBorderColor(), clActiveBorder);
    EXPECT_EQ(control.GetFocusInnerColor(), clNavy);
    EXPECT_EQ(control.GetUnFocusBorderColor(), unFocusBorderColor);
    EXPECT_EQ(control.GetUnFocusInnerColor(), clActiveBorder);
    // The width follows a system metric and can differ between machines, so the test repeats the
    // calculation instead of naming a number. Tests that check pixels set a width of their own.
    EXPECT_EQ(control.GetThumbWidth(), GetSystemMetrics(SM_CXHTHUMB) - 4);
    EXPECT_EQ(control.GetIconSpace(), 4);
    EXPECT_FALSE(control.GetDrawFocusRect());
    EXPECT_FALSE(control.GetTransparent());
    // With this on, Enter moves the focus to the next control instead of checking this one.
    EXPECT_TRUE(control.TabOnEnter);
    EXPECT_EQ(control.GetAlignment(), taLeftJustify);
    EXPECT_FALSE(control.GetChecked());
}

TEST_F(NewButton, CheckBoxAndRadioButtonAreNavyOnWhite) {
    const auto& box = Place<TXPTillerCheckBox>();
    ExpectFlatIndicator(box, clGreen);
    EXPECT_EQ(box.GetHookStyle(), HS_Hook);
    EXPECT_EQ(box.GetHookColor(), clNavy);
    EXPECT_FALSE(box.AllowGrayed);

    const auto& radio = Place<TXPTillerRadioButton>();
    // The unfocused border colour is the one default that differs, green for the box and navy for
    // the radio button, hence the parameter.
    ExpectFlatIndicator(radio, clNavy);
    EXPECT_EQ(radio.GetCheckPointColor(), clNavy);
    // A radio button can be reached with Tab even while it is unchecked.
    EXPECT_TRUE(radio.TabStop);
}

TEST_F(NewButton, ImageButtonWaitsForItsImages) {
    auto& button = Place<TPNGImageButtonEx>();
    // Automatic sizing is on, but without an image there is nothing to measure, so the button
    // keeps 50 by 50. The first normal image replaces that size.
    EXPECT_EQ(button.GetClientRect().Size(), (TSize{50, 50}));
    EXPECT_TRUE(button.GetAutoSize());
    EXPECT_TRUE(button.PngImg().Empty());
    EXPECT_FALSE(button.GetStretch());
    EXPECT_FALSE(button.GetTile());
    // Zero fixed edges mean that stretching scales the whole image evenly.
    EXPECT_EQ(button.GetFixedHeight(), 0);
    EXPECT_EQ(button.GetFixedWidth(), 0);
    EXPECT_EQ(button.GetIconOffsetX(), 0);
    EXPECT_EQ(button.GetPopupArrowOffsetY(), 0);
    EXPECT_FALSE(button.GetShowHint());
    EXPECT_FALSE(button.GetDown());
    EXPECT_EQ(button.GetGroupIndex(), 0);
    EXPECT_EQ(button.GetAlignment(), taCenter);
    EXPECT_EQ(button.GetFontSpace(), 0);
    EXPECT_EQ(button.GetCaptionOffsetX(), 0);
}

}  // namespace
}  // namespace kv
