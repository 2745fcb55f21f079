#pragma once

#include "controls/buttons/XPTillerCheckControl.h"

namespace kv {

/// The mark is a tick of two strokes, or a filled square.
enum THookStyle { HS_Hook, HS_Rectangle };

/// The flat check box of the forms. Space toggles it, and Enter moves the focus on.
class TXPTillerCheckBox : public TXPTillerCheckControl<TCustomCheckBox> {
public:
    TXPTillerCheckBox() : TXPTillerCheckControl{clGreen} {}

    THookStyle GetHookStyle() const { return hookStyle_; }
    virtual void SetHookStyle(THookStyle value) { Change(hookStyle_, value); }
    TColor GetHookColor() const { return hookColor_; }
    void SetHookColor(TColor value) { Change(hookColor_, value); }

protected:
    void DrawIndicator(TCanvas& canvas, const TRect& box, bool enabled) override;
    TIndicatorColors IndicatorColors() const override;
    void SpacePressed() override { SetChecked(!GetChecked()); }

private:
    THookStyle hookStyle_ = HS_Hook;
    TColor hookColor_ = clNavy;
};

}  // namespace kv
