#pragma once

#include "platform/forms/WinControl.h"

namespace kv {

/// A line of text that floats above all windows, in `Color` and `Font`. It takes neither focus nor mouse.
class THintWindow : public TCustomControl {
public:
    THintWindow();

    /// The size that `text` needs.
    TSize CalcHintSize(const String& text);
    /// Shows `text` in a rectangle of the screen, which is moved into the work area if need be.
    void ActivateHint(TRect rect, const String& text);

protected:
    void CreateParams(TCreateParams& params) override;
    void WndProc(TMessage& message) override;
    void Paint() override;
};

}  // namespace kv
