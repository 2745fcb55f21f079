#pragma once

#include "platform/forms/WinControl.h"

namespace kv {

/// A control that lists items, of which some are selected.
class TKvCustomListControl : public TWinControl {
public:
    virtual int GetCount() const = 0;
    /// -1 when nothing is selected.
    virtual int GetItemIndex() const = 0;
    virtual void SetItemIndex(int value) = 0;
    virtual void AddItem(const String& item, TObject* object) = 0;
    virtual void Clear() = 0;
    virtual void ClearSelection() = 0;
    virtual void CopySelection(TKvCustomListControl& destination) = 0;
    virtual void DeleteSelected() = 0;
    virtual void MoveSelection(TKvCustomListControl& destination) {
        CopySelection(destination);
        DeleteSelected();
    }
    virtual void SelectAll() = 0;
};

}  // namespace kv
