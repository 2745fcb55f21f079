#pragma once

#include "platform/forms/WinControl.h"

namespace kv {

/// Gives a control another `Color` while it is disabled, and its own back afterwards.
template <class Base>
class TDisabledBackground : public Base {
public:
    TColor GetDisableBackGroundColor() const { return disableBackGroundColor_; }
    virtual void SetDisableBackGroundColor(TColor value) {
        disableBackGroundColor_ = value;
        ApplyBackground();
    }

protected:
    void WndProc(TMessage& message) override {
        if (message.Msg == WM_PAINT || message.Msg == CM_ENABLEDCHANGED) ApplyBackground();
        if (message.Msg == CM_COLORCHANGED && this->GetEnabled()) normalColor_ = this->GetColor();
        Base::WndProc(message);
    }

private:
    void ApplyBackground() {
        const TColor color = this->GetEnabled() ? normalColor_ : disableBackGroundColor_;
        if (color != this->GetColor()) this->SetColor(color);
    }

    TColor disableBackGroundColor_ = clWindow;
    /// The `Color` that was last set while enabled.
    TColor normalColor_ = this->GetColor();
};

}  // namespace kv
