/*
 * Destroys the form, and the clicked control with it, inside that control's own OnClick, so any
 * later use of a member in the click path would touch freed memory.
 */
#include "controls/buttons/ModalSpeedButton.h"
#include "controls/buttons/XPTillerCheckBox.h"
#include "controls/buttons/XPTillerRadioButton.h"
#include "controls/buttons/f_OrdoImageButton.h"
#include "tests/support/Desktop.h"

namespace kv {
namespace {

template <class Control>
class ClickThatFreesTheForm : public FormTest {
protected:
    ClickThatFreesTheForm() {
        control.SetCaption("&Close");
        control.OnClick = [this](TObject*) { form.reset(); };
    }

    // The form is gone only if the handler ran, so this also catches a click that never arrived.
    void TearDown() override { EXPECT_FALSE(form); }

    Control& control = Add<Control>(Bounds(20, 20, 80, 30));
};

using Buttons = testing::Types<TModalSpeedButton, TXPTillerCheckBox, TXPTillerRadioButton, TPNGImageButtonEx>;
TYPED_TEST_SUITE(ClickThatFreesTheForm, Buttons);

TYPED_TEST(ClickThatFreesTheForm, ByMouse) {
    Click(this->control);
}

// A second name for the same fixture allows a separate, shorter list of types.
template <class Control>
using KeyThatFreesTheForm = ClickThatFreesTheForm<Control>;

using Focusable = testing::Types<TModalSpeedButton, TXPTillerCheckBox, TXPTillerRadioButton>;
TYPED_TEST_SUITE(KeyThatFreesTheForm, Focusable);

TYPED_TEST(KeyThatFreesTheForm, Space) {
    this->control.SetFocus();
    PressKey(VK_SPACE);
}

TYPED_TEST(KeyThatFreesTheForm, Accelerator) {
    this->control.SetFocus();
    // The accelerator works without Alt while a button has the focus.
    PressKey('C');
}

}  // namespace
}  // namespace kv
