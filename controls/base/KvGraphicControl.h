#pragma once

#include "controls/base/KvControl.h"

namespace kv {

/// The base of the family's controls without a window. It makes its parent paint through a buffer.
class TKvGraphicControl : public TKvControl<TGraphicControl> {
public:
    void SetParent(TWinControl* value) override;

    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;

protected:
    void WndProc(TMessage& message) override;

    virtual void DoMouseEnter() { Fire(OnMouseEnter, this); }
    virtual void DoMouseLeave() { Fire(OnMouseLeave, this); }
};

}  // namespace kv
