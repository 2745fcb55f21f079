#include "framework/list/ControlEditLinks.h"

#include "controls/edits/XPPassEdit.h"
#include "controls/edits/XPTillerComboBoxEx.h"

namespace kv {
namespace {

constexpr int kComboItemHeight = 15;

}  // namespace

Owned<TWinControl> TComboxLink::CreateEditControl(TVirtualStringTree*, TVirtualNode*, int) {
    auto combo = MakeControl<TXPTillerComboBoxEx>();
    combo->SetStyle(csDropDownList);
    combo->SetSelectBorderColor(clWhite);
    combo->SetUnSelectBorderColor(clWhite);
    combo->SetItemHeight(kComboItemHeight);
    combo->OnKeyDown = Handler(this, &TComboxLink::ComboKeyDown);
    // The handler may fill the list; a text of its own has no place in a drop-down list.
    AskInitialText(*combo);
    return combo;
}

void TComboxLink::ComboKeyDown(TObject* sender, WORD& key, TShiftState shift) {
    const bool inList =
        (key == VK_UP || key == VK_DOWN) && static_cast<TXPTillerComboBoxEx&>(EditControl()).GetDroppedDown();
    if (!inList) EditKeyDown(sender, key, shift);
}

Owned<TWinControl> TPassEditLink::CreateEditControl(TVirtualStringTree*, TVirtualNode*, int) {
    auto edit = MakeControl<TXPTilerPassEdit>();
    edit->SetSideLines({});
    if (const String text = AskInitialText(*edit); !text.empty()) edit->SetText(text);
    return edit;
}

}  // namespace kv
