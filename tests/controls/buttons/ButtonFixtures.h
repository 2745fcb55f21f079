/*
 * Gives button tests a form whose added controls share one click counter, with helpers to leave a
 * control by mouse and to open a modal dialog from a handler.
 */
#pragma once

#include "tests/controls/Pixels.h"

namespace kv {

class ButtonTest : public FormTest {
protected:
    /// Adds a control whose clicks are counted.
    template <class Control>
    Control& AddCounted(TRect bounds, TWinControl* parent = nullptr) {
        Control& control = Add<Control>(bounds, parent);
        control.OnClick = [this](TObject*) { ++clicks; };
        return control;
    }

    void MoveMouseAway() { MoveMouse(*form, TPoint{600, 440}); }
    static void ShowDialog(TObject* /*sender*/) { Make<TForm>()->ShowModal(); }

    int clicks = 0;
};

}  // namespace kv
