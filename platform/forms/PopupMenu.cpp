#include "platform/forms/PopupMenu.h"

#include "platform/rtl/Handle.h"

namespace kv {
namespace {

KV_CLOSER(CloseMenu, HMENU, DestroyMenu)

}  // namespace

void TPopupMenu::Popup(TPoint at) {
    const std::vector<TMenuItem> items = Items;
    const UniqueHandle<HMENU, CloseMenu> menu{CreatePopupMenu()};
    UINT_PTR command = 0;
    for (const TMenuItem& item : items)
        AppendMenuW(menu.Get(), item.Checked ? MF_CHECKED : MF_UNCHECKED, ++command,
                    ToWide(item.Caption).c_str());
    const int chosen = TrackPopupMenu(menu.Get(), TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, at.X, at.Y,
                                      0, GetActiveWindow(), nullptr);
    if (chosen > 0) Fire(items[chosen - 1].OnClick, this);
}

}  // namespace kv
