#pragma once

#include "controls/buttons/XPTillerCheckControl.h"

namespace kv {

/// The round twin of the flat check box. Space checks it, and so does releasing the mouse over it.
class TXPTillerRadioButton : public TXPTillerCheckControl<TRadioButton> {
public:
    TXPTillerRadioButton() : TXPTillerCheckControl{clNavy} { ControlStyle.Include(csClickEvents); }

    TColor GetCheckPointColor() const { return checkPointColor_; }
    virtual void SetCheckPointColor(TColor value) { Change(checkPointColor_, value); }

protected:
    void WndProc(TMessage& message) override;
    void DrawIndicator(TCanvas& canvas, const TRect& box, bool enabled) override;
    void SpacePressed() override { SetChecked(true); }

private:
    void HandleRelease(TMessage& message);

    TColor checkPointColor_ = clNavy;
};

}  // namespace kv
