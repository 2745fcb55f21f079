/*
 * Puts flat button edits on a form, sends them mouse and keyboard input, and checks what a user
 * would notice: pixels, rectangles and the order of events. Handlers append words to one string of
 * the fixture, and a test compares it with the whole sequence that it expects, so an extra event
 * fails as surely as a lost one. Each state gets its own colour, so that single pixels tell which
 * state was painted.
 */
#include "controls/edits/XPButtonEdit.h"

#include "controls/painting/Pictures.h"
#include "platform/forms/Panel.h"
#include "tests/controls/edits/EditFixtures.h"

namespace kv {
namespace {

constexpr TRect kBounds = Bounds(20, 20, 130, 20);

class ButtonEdit : public EventsTest {
protected:
    // Focus starts elsewhere, so that the edit under test has to gain it before an enter event or
    // the focus colour can show.
    ButtonEdit() { other.SetFocus(); }

    TKvCustomEdit& other = Add<TKvCustomEdit>(Bounds(300, 20, 100, 24));
};

TEST_F(ButtonEdit, ActsAsOneControl) {
    auto& edit = Add<TXPTillerButtonEditEx>(kBounds);
    TPEIntenalButton& button = edit.ButtonControl();
    EXPECT_EQ(button.BoundsRect(), (TRect{110, 1, 129, 19}));
    EXPECT_EQ(edit.EditControl().BoundsRect(), (TRect{1, 1, 110, 19}));
    edit.OnEnter = Note("enter");
    edit.OnExit = Note("exit");
    edit.OnButtonClick = [&](TObject* sender) { events += sender == &button ? "button " : "code "; };

    edit.SetFocus();
    TypeText("发票");
    EXPECT_EQ(edit.GetText(), "发票");
    DoubleClick(button);
    edit.ButtonClick();
    // Moving the focus to the edit's own button adds no exit or enter, and once the edit is
    // read-only a click on the button adds nothing either.
    button.SetFocus();
    edit.SetReadOnly(true);
    Click(button);
    Click(edit);
    PressKey(VK_TAB, {ssShift});
    EXPECT_EQ(events, "enter button button code exit ");

    // The button keeps its width of 19 and moves in with the border: its right edge is 130 - 3 =
    // 127 and its left edge 127 - 19 = 108.
    edit.SetBorderWidth(3);
    EXPECT_EQ(button.BoundsRect(), (TRect{108, 3, 127, 17}));
}

TEST_F(ButtonEdit, BorderAndButtonFollowItsState) {
    auto& edit = Add<TXPTillerButtonEdit>(kBounds);
    edit.SetSelectBorderColor(kHot);
    edit.SetFocusBorderColor(kFocused);
    edit.SetDisableColor(kDisabled);
    edit.SetUnSelectBorderColor(kNormal);
    edit.SetSelectButtonColor(clYellow);
    edit.SetUnSelectButtonColor(clAqua);
    using Colors = std::array<TColor, 3>;
    // Row 19 is the bottom line of the 20 high frame, column 110 is the button's first one, and
    // column 120 lies on its face.
    const auto borderLineAndFace = [&] {
        return Colors{PixelAt(edit, {50, 19}), PixelAt(edit, {110, 10}), PixelAt(edit, {120, 10})};
    };

    EXPECT_EQ(borderLineAndFace(), (Colors{kNormal, kNormal, clAqua}));
    MoveMouse(edit);
    EXPECT_EQ(borderLineAndFace(), (Colors{kHot, kNormal, clYellow}));
    MoveMouse(edit.ButtonControl());
    EXPECT_EQ(borderLineAndFace(), (Colors{kHot, kNormal, clYellow}));
    Click(edit);
    MoveMouse(other);
    EXPECT_EQ(borderLineAndFace(), (Colors{kFocused, kHot, clAqua}));
    edit.SetEnabled(false);
    EXPECT_EQ(borderLineAndFace(), (Colors{kDisabled, kNormal, kDisabled}));
    edit.SetEnabled(true);
    edit.SetReadOnly(true);
    edit.SetSideLines({});
    EXPECT_EQ(borderLineAndFace(), (Colors{clWhite, clWhite, clWhite}));
}

TEST_F(ButtonEdit, ShowsTheGlyphCellOfItsState) {
    constexpr TColor kCells[kStripCellCount] = {kNormal, kFocused, kHot, clYellow, kDisabled};
    constexpr int kSide = 10;
    TBitmap strip{kSide * kStripCellCount, kSide};
    for (int cell = 0; cell < kStripCellCount; ++cell)
        strip.Canvas().FillRect(Bounds(cell * kSide, 0, kSide, kSide), kCells[cell]);
    auto& edit = Add<TXPTillerButtonEdit>(kBounds);
    edit.GetButtonGraph().Assign(strip);

    // The steps build on each other: the focus stays while the pointer arrives and the button goes
    // down, so each later state has to win over the earlier ones. Their order must match that of
    // kCells.
    const std::function<void()> steps[] = {[] {}, [&] { edit.SetFocus(); },
                                           [&] { MoveMouse(edit.ButtonControl()); }, [] { PressMouse(); },
                                           [&] { ReleaseMouse(), edit.SetEnabled(false); }};
    for (int cell = 0; cell < kStripCellCount; ++cell) {
        steps[cell]();
        EXPECT_EQ(PixelAt(edit, {119, 10}), kCells[cell]) << cell;
        EXPECT_EQ(PixelAt(edit, {112, 10}), clWhite) << cell;
    }
}

TEST_F(ButtonEdit, ItsButtonDropsAPopupAndTakesItBack) {
    auto& edit = Add<TXPCustomPopupButtonEdit>(kBounds);
    TPEIntenalButton& button = edit.ButtonControl();
    auto* content = form->Create<TPanel>();
    content->SetBounds(0, 0, 100, 80);
    edit.SetPopupControl(content);
    edit.DropAlign = taRightJustify;
    edit.OnButtonClick = Note("click");
    edit.OnPopup = Note("popup");
    edit.OnClose = Note("close");
    edit.OnCancel = Note("cancel");

    Click(button);
    EXPECT_TRUE(button.GetDown());
    // Right-justified, the 100 wide panel starts at 130 - 100 = 30, just under the 20 high edit.
    EXPECT_EQ(content->ClientOrigin(), edit.ClientToScreen({30, 20}));
    Click(button);
    EXPECT_FALSE(button.GetDown());
    EXPECT_EQ(TakeEvents(), "click popup click cancel ");

    // Freeing the edit while its popup is open still reports the close and leaves the panel
    // without a parent, as it was before the drop.
    Click(button);
    edit.Free();
    EXPECT_EQ(events, "click popup close ");
    EXPECT_EQ(content->GetParent(), nullptr);
}

}  // namespace
}  // namespace kv
