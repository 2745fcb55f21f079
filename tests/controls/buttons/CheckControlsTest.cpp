/*
 * Runs the same input tests over the standard and the flat check controls, then checks the
 * painting of the flat ones. The typed fixtures create one or two controls on a form and count
 * OnClick calls, so a state change and its click are checked together. Painting is read back as
 * single pixels or as the extent of a colour. Many steps build on the focus, mouse position and
 * checked state left by the step before, so their order matters.
 */
#include "controls/buttons/XPTillerCheckBox.h"
#include "controls/buttons/XPTillerRadioButton.h"
#include "platform/forms/Panel.h"
#include "tests/controls/buttons/ButtonFixtures.h"

namespace kv {
namespace {

template <class Control>
class CheckBox : public ButtonTest {
protected:
    Control& box = AddCounted<Control>(Bounds(20, 20, 120, 16));
};

using CheckBoxes = testing::Types<TCustomCheckBox, TXPTillerCheckBox>;
TYPED_TEST_SUITE(CheckBox, CheckBoxes);

TYPED_TEST(CheckBox, EachInputTogglesExactlyOnce) {
    auto& box = this->box;
    box.SetCaption("含税(&H)");
    // The order counts for the last entry: four toggles leave the box unchecked, so the first
    // SetChecked(true) is a change and a click, and the second is neither. In the third entry the
    // key goes down twice before it comes up, as with auto-repeat, and still toggles once.
    const std::function<void()> inputs[] = {
        [&] { Click(box); },
        [] { PressKey(VK_SPACE); },
        [] { HoldKey(VK_SPACE), PressKey(VK_SPACE); },
        [] { PressKey('H', {ssAlt}); },
        [&] { box.SetChecked(true), box.SetChecked(true); },
    };
    for (int count = 0; const auto& input : inputs) {
        input();
        EXPECT_EQ(this->clicks, ++count);
        // Starting unchecked, the box is checked after an odd number of toggles: after 1, 3 and 5.
        EXPECT_EQ(box.GetChecked(), count % 2 == 1);
    }
    this->clicks = 0;
    DoubleClick(box);
    EXPECT_EQ(this->clicks, 2);

    // The mouse still rests on the box after the double click, so the press lands there and only
    // the release falls outside.
    PressMouse();
    this->MoveMouseAway();
    ReleaseMouse();
    EXPECT_EQ(this->clicks, 2) << "released outside";
}

TYPED_TEST(CheckBox, ClicksGoThroughGreyWhenAllowed) {
    this->box.AllowGrayed = true;
    // From unchecked the cycle passes through grey before checked. BM_GETCHECK has to report the
    // same number as the state, since code outside the class may ask by message.
    for (const TCheckBoxState state : {cbGrayed, cbChecked, cbUnchecked}) {
        Click(this->box);
        EXPECT_EQ(this->box.GetState(), state);
        EXPECT_EQ(this->box.Send(BM_GETCHECK), state);
    }
}

template <class Control>
class RadioButton : public ButtonTest {
protected:
    RadioButton() {
        first.SetChecked(true);
        first.SetFocus();
        // Checking the first button in code already counts as a click, so the counter is cleared
        // after the setup and not before.
        clicks = 0;
    }

    void ExpectChecked(const Control& expected, int expectedClicks) {
        // Comparing addresses tells which of the two is expected, so one call checks both halves
        // of the exclusion.
        EXPECT_EQ(first.GetChecked(), &expected == &first);
        EXPECT_EQ(second.GetChecked(), &expected == &second);
        EXPECT_EQ(clicks, expectedClicks);
    }

    Control& first = AddCounted<Control>(Bounds(20, 20, 120, 17));
    Control& second = AddCounted<Control>(Bounds(20, 50, 120, 17));
};

using RadioButtons = testing::Types<TRadioButton, TXPTillerRadioButton>;
TYPED_TEST_SUITE(RadioButton, RadioButtons);

TYPED_TEST(RadioButton, OnlyBecomingCheckedIsAClick) {
    Click(this->second);
    this->ExpectChecked(this->second, 1);
    Click(this->second);
    this->ExpectChecked(this->second, 1);
    this->first.SetChecked(true);
    this->ExpectChecked(this->first, 2);
    // The mouse is still over the second button from the earlier click, while the first was
    // checked from code. A completed click would move the mark, but the release outside cancels
    // it.
    PressMouse();
    this->MoveMouseAway();
    ReleaseMouse();
    this->ExpectChecked(this->first, 2);
}

TYPED_TEST(RadioButton, ArrowsAndSpaceCheckButTabDoesNot) {
    // Tab moves the focus and leaves the mark alone, whereas the arrow further down moves both at
    // once.
    PressKey(VK_TAB);
    EXPECT_TRUE(this->second.Focused());
    this->ExpectChecked(this->first, 0);
    PressKey(VK_SPACE);
    this->ExpectChecked(this->second, 1);
    PressKey(VK_UP);
    EXPECT_TRUE(this->first.Focused());
    this->ExpectChecked(this->first, 2);
}

template <class Control>
class FlatCheck : public ButtonTest {
protected:
    FlatCheck() {
        control.SetThumbWidth(13);
        // These two colours default to clActiveBorder, a system colour, so fixed ones are set to
        // tell the looks apart on any desktop.
        control.SetMouseInInnerColor(clYellow);
        control.SetCheckedAreaSelectBorderColor(clMaroon);
    }

    /// The indicator's outline and fill.
    std::pair<TColor, TColor> Look() { return {PixelAt(control, {0, 7}), PixelAt(control, {1, 7})}; }

    Control& control = AddCounted<Control>(Bounds(20, 20, 120, 16));
    Control& next = AddCounted<Control>(Bounds(20, 50, 120, 16));
};

using FlatChecks = testing::Types<TXPTillerCheckBox, TXPTillerRadioButton>;
TYPED_TEST_SUITE(FlatCheck, FlatChecks);

TYPED_TEST(FlatCheck, IndicatorFollowsTheMouseAndTheFocus) {
    auto& control = this->control;
    const std::pair rest{clNavy, clWhite}, hot{clGreen, clYellow}, pressed{clMaroon, clSilver};
    // In a height of 16 the 13 pixel indicator starts at (16 - 13) / 2 = 1. Its middle row is 7,
    // where the round indicator also reaches column 0, so Look can read both shapes at the same
    // points.
    EXPECT_EQ(ExtentOf(control, clNavy), Bounds(0, 1, 13, 13));
    MoveMouse(control);
    EXPECT_EQ(this->Look(), hot);
    PressMouse();
    EXPECT_EQ(this->Look(), pressed);
    ReleaseMouse();
    EXPECT_EQ(this->Look(), rest) << "a new state ends the hot look";

    this->MoveMouseAway();
    // The click gave the control the focus and then ended its hot look. The focus has to leave and
    // come back to make it hot again without the mouse.
    this->next.SetFocus();
    control.SetFocus();
    EXPECT_EQ(this->Look(), hot);
    HoldKey(VK_SPACE);
    EXPECT_EQ(this->Look(), pressed);
    ReleaseKey(VK_SPACE);
    MoveMouse(control);
    control.SetEnabled(false);
    // Disabled wins over hot, although the mouse is still over the control.
    EXPECT_EQ(this->Look(), std::pair(clGray, clWhite));
}

TYPED_TEST(FlatCheck, EnterMovesOnWithoutChecking) {
    this->control.SetFocus();
    // Enter acts like Tab here because TabOnEnter is on by default.
    PressKey(VK_RETURN);
    EXPECT_TRUE(this->next.Focused());
    EXPECT_EQ(this->clicks, 0);
}

TYPED_TEST(FlatCheck, DialogFromAClickLeavesNothingPressed) {
    this->control.SetFocus();
    this->control.OnClick = this->ShowDialog;
    // The key comes up while the dialog is open, so the control never sees the release and has to
    // drop its pressed look by itself.
    const WhenModal dialog{[](TForm&) { ReleaseKey(VK_SPACE); }};
    HoldKey(VK_SPACE);
    // The click comes as the key goes down: the state has changed without any release reaching the
    // control.
    EXPECT_TRUE(this->control.GetChecked());
    EXPECT_EQ(this->Look(), std::pair(clGreen, clYellow));
}

TYPED_TEST(FlatCheck, StripsReplaceTheIndicator) {
    auto& control = this->control;
    // A cell 9 pixels wide is centred in the 13 pixel indicator, (13 - 9) / 2 = 2, and in the
    // height of 16, (16 - 9) / 2 = 3.
    const TRect cell = Bounds(2, 3, 9, 8);
    control.Glyph().Assign(StripOf({clRed, clLime, clBlue, clAqua, clOlive}, 9));
    // The cells that should not show here share one colour, so a wrong index is caught. Once
    // checked, the control takes its cells from this strip.
    control.CheckedGlyph().Assign(StripOf({clTeal, clPurple, clTeal, clTeal, clOlive}, 9));
    EXPECT_EQ(ExtentOf(control, clRed), cell);
    EXPECT_EQ(ExtentOf(control, clFuchsia), TRect{});
    MoveMouse(control);
    EXPECT_EQ(ExtentOf(control, clBlue), cell);
    PressMouse();
    EXPECT_EQ(ExtentOf(control, clAqua), cell);
    ReleaseMouse();
    EXPECT_EQ(ExtentOf(control, clPurple), cell);
    control.SetEnabled(false);
    EXPECT_EQ(ExtentOf(control, clOlive), cell);
}

TYPED_TEST(FlatCheck, CaptionFollowsTheIndicatorOrKeepsToTheRight) {
    auto& control = this->control;
    // The font is red, so the focus frame is the one black thing painted and its extent can be
    // found by colour.
    const auto frame = [&] { return ExtentOf(control, clBlack); };
    control.SetHeight(30);
    control.Font().SetColor(clRed);
    control.SetCaption("含税");
    control.SetDrawFocusRect(true);
    EXPECT_EQ(frame(), TRect{});
    control.SetFocus();
    // The indicator's 13 pixels and the icon space of 4 put the caption at 17, and the frame
    // begins one pixel before that.
    EXPECT_EQ(frame().Left, 16);
    EXPECT_EQ(frame().Right, 119);
    control.SetAlignment(taRightJustify);
    EXPECT_GT(frame().Left, 60);
    control.SetCaption("是否支持税收分类编码是否支持税收分类编码");
    // This caption is too long to sit at the right, so it falls back to its place beside the
    // indicator instead of running over it.
    EXPECT_EQ(frame().Left, 16);
}

TYPED_TEST(FlatCheck, TakesItsBackgroundAndItsEnabledStateFromTheParent) {
    auto& control = this->control;
    auto& panel = this->template Add<TPanel>(Bounds(200, 0, 200, 100));
    panel.BackgroundPicture().Assign(StripOf({clRed, clLime}));
    control.SetParent(&panel);
    control.SetColor(clTeal);
    EXPECT_EQ(PixelAt(control, {50, 5}), clTeal);
    control.SetTransparent(true);
    // Point 50 of a control at 20 lies at 70 on the panel, where the picture is red. After the
    // move to 70 it lies at 120, which is lime, so the background has to follow the position.
    EXPECT_EQ(PixelAt(control, {50, 5}), clRed);
    control.SetLeft(70);
    EXPECT_EQ(PixelAt(control, {50, 5}), clLime);
    // The control's own Enabled is not touched; a disabled parent is enough for the grey look.
    panel.SetEnabled(false);
    EXPECT_EQ(this->Look().first, clGray);
}

using CheckMark = ButtonTest;

TEST_F(CheckMark, ShowsTheStateOfABoxWithoutRoomForACaption) {
    auto& box = Add<TXPTillerCheckBox>(Bounds(20, 20, 14, 16));
    const int defaultWidth = box.GetThumbWidth();
    // Widths this small are ignored and leave the current value in place.
    box.SetThumbWidth(2);
    box.SetThumbWidth(1);
    EXPECT_EQ(box.GetThumbWidth(), defaultWidth);

    constexpr TPoint kOnTick{6, 10};
    box.SetThumbWidth(13);
    box.SetHookColor(clRed);
    EXPECT_EQ(PixelAt(box, kOnTick), clWhite);
    box.SetChecked(true);
    EXPECT_EQ(PixelAt(box, kOnTick), clRed);
    box.SetState(cbGrayed);
    // In the grey state the tick is still drawn, but in grey on silver and not in the hook colour.
    EXPECT_EQ(PixelAt(box, kOnTick), clGray);
    EXPECT_EQ(PixelAt(box, {1, 2}), clSilver);
    box.SetHookStyle(HS_Rectangle);
    box.SetEnabled(false);
    // The rectangle leaves 2 pixels on each side of the 13 pixel box, so 13 - 4 = 9. It keeps the
    // hook colour even when greyed and disabled.
    EXPECT_EQ(ExtentOf(box, clRed), Bounds(2, 3, 9, 9));
}

TEST_F(CheckMark, IsADotInTheMiddleOfARadioButton) {
    auto& radio = Add<TXPTillerRadioButton>(Bounds(20, 20, 100, 17));
    radio.SetThumbWidth(16);
    radio.SetCheckPointColor(clRed);
    radio.SetChecked(true);
    EXPECT_EQ(ExtentOf(radio, clNavy), Bounds(0, 0, 16, 16));
    // The inner area is inset by 3 on each side, 16 - 6 = 10, and the point colour lies over its
    // centre.
    EXPECT_EQ(ExtentOf(radio, ColorToRGB(clHighlight)), Bounds(3, 3, 10, 10));
    EXPECT_EQ(PixelAt(radio, {8, 8}), clRed);
}

}  // namespace
}  // namespace kv
