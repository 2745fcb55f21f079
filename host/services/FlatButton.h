#pragma once

#include "platform/forms/WinControl.h"

namespace kv::host {

enum TButtonLook { blBrand, blPlain };

/// The button of the host's own windows. Enter and the space bar press it while it has the focus.
class TFlatButton : public TCustomControl {
public:
    TFlatButton();

    /// Marks the one of several that is in force.
    void SetSelected(bool value);

    TButtonLook Look = blBrand;
    /// Adds the arrow of a button that opens a menu.
    bool DropsDown = false;

protected:
    void WndProc(TMessage& message) override;
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, TPoint at) override;

private:
    void HandleKeyDown(TMessage& message);
    void PaintCaption(TColor ink);

    bool hot_ = false;
    bool selected_ = false;
};

/// Makes a named control of `form` on `parent`.
template <class Control>
Control& AddControl(TComponent& form, TWinControl& parent, const String& name, TRect bounds) {
    Control& control = *form.Create<Control>();
    control.SetName(name);
    control.SetParent(&parent);
    control.SetAutoSize(false);
    control.SetBoundsRect(bounds);
    return control;
}

}  // namespace kv::host
