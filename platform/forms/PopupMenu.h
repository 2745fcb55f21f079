#pragma once

#include "platform/forms/Geometry.h"
#include "platform/rtl/Component.h"

namespace kv {

struct TMenuItem {
    String Caption;
    TNotifyEvent OnClick;
    bool Checked = false;
};

class TPopupMenu : public TComponent {
public:
    /// Shows the menu at a point of the screen, and returns after the chosen item's handler.
    virtual void Popup(TPoint at);

    std::vector<TMenuItem> Items;
};

}  // namespace kv
