/*
 * Draws pages of buttons, check boxes and radio buttons and saves each page as a picture. Row
 * builds four cells, applies the caller's settings and then lets Enter bring about the state,
 * while top_ moves down after each row. FocusedCell adds a fifth cell without moving top_, so it
 * must be called before the Row it belongs to. Real focus is given just before Save, as only one
 * control can have it.
 */
#include <cmath>

#include "controls/buttons/ModalSpeedButton.h"
#include "controls/buttons/XPTillerCheckBox.h"
#include "controls/buttons/XPTillerRadioButton.h"
#include "controls/buttons/f_OrdoImageButton.h"
#include "platform/forms/Panel.h"
#include "platform/rtl/Format.h"
#include "tests/gallery/Gallery.h"

namespace kv {
namespace {

constexpr int kFirstColumn = 130;
constexpr int kColumnWidth = 100;
constexpr int kSkinCount = 18;

/// A disc with a soft edge.
TPNGObject Disc(int side, TColor color) {
    TPNGObject image{side, side};
    const double middle = (side - 1) / 2.0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Opacity falls from 1 to 0 over the last pixel of the radius. With side 12 the middle
            // is 5.5: pixel (5, 0) lies 5.52 away, giving 6 - 5.52 = 0.48 and alpha 121, while the
            // corner at 7.78 is clamped to 0.
            const double cover = std::clamp(side / 2.0 - std::hypot(x - middle, y - middle), 0.0, 1.0);
            image.Row(y)[x] = {BYTE(BlueOf(color)), BYTE(GreenOf(color)), BYTE(RedOf(color)),
                               BYTE(cover * 255)};
        }
    }
    return image;
}

/// A row shows one control in each state. There is only one mouse and one focus, so the states come about
/// through the messages that would bring them.
class ButtonGallery : public Gallery {
protected:
    // The values double as column numbers, so their order must match the captions in the
    // constructor: Focused is 4 and starts at 130 + 4 * 100 = 530.
    enum TState { Normal, Hot, Pressed, Disabled, Focused };

    ButtonGallery() {
        for (int left = kFirstColumn; const char* state : {"normal", "hot", "pressed", "disabled"})
            Caption({std::exchange(left, left + kColumnWidth), 8}, state);
    }

    template <class Control, class SetUp>
    void Row(const String& caption, int height, SetUp setUp) {
        // Centres a caption taken as 16 high: in a row of 27 it starts (27 - 16) / 2 = 5 below
        // top_.
        Caption({20, top_ + (height - 16) / 2}, caption);
        for (const TState state : {Normal, Hot, Pressed, Disabled}) {
            Control& control = Cell<Control>(state, height);
            // Settings come first, because Enter reads the check state they leave and puts it back
            // after the key press.
            setUp(control);
            Enter(control, state);
        }
        // A row of 27 that starts at 32 puts the next one at 69.
        top_ += height + 10;
    }

    /// Each on a panel of its own, which keeps radio buttons apart.
    template <class Control>
    Control& Cell(int column, int height) {
        auto& panel = Add<TPanel>(Bounds(kFirstColumn + column * kColumnWidth, top_, 90, height));
        Control& control = Add<Control>(panel.GetClientRect(), &panel);
        control.SetCaption("保存");
        return control;
    }

    /// Adds the focused control to the next row.
    template <class Control>
    Control& FocusedCell(int height) {
        Caption({kFirstColumn + Focused * kColumnWidth, 8}, "focused");
        return Cell<Control>(Focused, height);
    }

    int top_ = 32;

private:
    static void Enter(TControl& control, TState state) {
        if (state == Hot) control.Perform(CM_MOUSEENTER);
        if (state == Disabled) control.SetEnabled(false);
        if (state != Pressed) return;
        // Without the capture or the focus, neither of which several controls can have.
        control.ControlStyle.Exclude(csCaptureMouse);
        if (auto* check = dynamic_cast<TButtonControl*>(&control)) {
            // The space key gives the pressed look, and the check state from before is restored,
            // so the cell still shows what its row announces.
            const WPARAM wasChecked = check->Send(BM_GETCHECK);
            check->Perform(WM_KEYDOWN, VK_SPACE);
            // Check boxes are handled first because they have a third state. A grey box answers 2,
            // which SetChecked would turn into plain checked.
            if (auto* box = dynamic_cast<TCustomCheckBox*>(check))
                return box->SetState(TCheckBoxState(wasChecked));
            return check->SetChecked(wasChecked);
        }
        control.Perform(WM_LBUTTONDOWN);
    }
};

TEST_F(ButtonGallery, SpeedButtons) {
    using Button = TModalSpeedButton;
    Row<Button>("modern", 27, [](Button&) {});
    // Shares top_ with the "normal" row that follows, and is styled by hand because Row's set-up
    // does not reach it.
    auto& focused = FocusedCell<Button>(27);
    focused.SetStyle(bsNormal);
    Row<Button>("normal", 27, [](Button& button) { button.SetStyle(bsNormal); });
    Row<Button>("encarta", 27, [](Button& button) { button.SetStyle(bsEncarta); });
    Row<Button>("flat preset", 27, [](Button& button) { button.SetColorStyle(lcsUltraFlat1); });
    Row<Button>("aqua preset", 27, [](Button& button) { button.SetColorStyle(lcsAqua); });
    Row<Button>("filled skin", 27, [](Button& button) { button.SetSkinIndex(0); });
    Row<Button>("light skin", 27, [](Button& button) {
        button.SetSkinIndex(9);
        button.GlyphNew().Assign(Disc(12, clGreen));
        button.SetNumGlyphs(1);
    });
    Row<Button>("picture only", 27, [](Button& button) {
        button.SetCaption("");
        button.SetStyle(bsNormal);
        button.SetFlat(true);
        button.SetTransparent(true);
        button.GlyphNew().Assign(Disc(16, clTeal));
        button.SetNumGlyphs(1);
    });
    Caption({20, top_ + 5}, "skins");
    for (int skin = 0; skin < kSkinCount; ++skin) {
        // Nine to a line: skin 10 is in column 1 of the second line, at 130 + 55 = 185 and top_ +
        // 37.
        auto& button = Add<Button>(Bounds(kFirstColumn + skin % 9 * 55, top_ + skin / 9 * 37, 50, 27));
        button.SetCaption(IntToStr(skin));
        button.SetSkinIndex(skin);
    }
    focused.SetFocus();
    Save("speed-buttons");
}

TEST_F(ButtonGallery, CheckBoxesAndRadioButtons) {
    using Box = TXPTillerCheckBox;
    using Radio = TXPTillerRadioButton;
    auto& focused = FocusedCell<Box>(20);
    focused.SetDrawFocusRect(true);
    Row<Box>("unchecked", 20, [](Box&) {});
    Row<Box>("checked", 20, [](Box& box) { box.SetChecked(true); });
    Row<Box>("grey", 20, [](Box& box) { box.SetState(cbGrayed); });
    Row<Box>("square", 20, [](Box& box) {
        box.SetHookStyle(HS_Rectangle);
        box.SetChecked(true);
    });
    Row<Box>("no caption", 16, [](Box& box) {
        // Narrower than the 90 of its panel, leaving little more than the box itself.
        box.SetWidth(14);
        box.SetChecked(true);
    });
    Row<Box>("right-justified", 20, [](Box& box) { box.SetAlignment(taRightJustify); });
    Row<Radio>("unchecked", 20, [](Radio&) {});
    Row<Radio>("checked", 20, [](Radio& radio) { radio.SetChecked(true); });
    focused.SetFocus();
    Save("check-boxes");
}

TEST_F(ButtonGallery, ImageButtons) {
    using Button = TPNGImageButtonEx;
    // Each state gets its own shade of blue, so the picture tells which image was drawn. Automatic
    // sizing is off to keep the cell's size instead of the disc's 32 pixels.
    const auto giveImages = [](Button& button) {
        button.SetAutoSize(false);
        button.SetPngImg(Disc(32, Rgb(35, 168, 245)));
        button.SetPngOver(Disc(32, Rgb(110, 200, 250)));
        button.SetPngDown(Disc(32, Rgb(0, 118, 236)));
    };
    Row<Button>("own size", 40, giveImages);
    Row<Button>("sliced", 32, [&](Button& button) {
        giveImages(button);
        button.SetStretch(true);
        button.SetFixedWidth(15);
    });
    Row<Button>("icon", 40, [&](Button& button) {
        giveImages(button);
        button.SetCaption("");
        button.Icon().Assign(Disc(12, clWhite));
    });
    Row<Button>("no image", 40, [](Button& button) { button.SetAutoSize(false); });
    Save("image-buttons");
}

}  // namespace
}  // namespace kv
