#pragma once

#include "controls/base/KvComboBoxStrings.h"
#include "controls/base/KvCustomListControl.h"

namespace kv {

/// A system combo box with the edit and list windows inside it. Items, selection and text can be set and
/// read without a window, and stay when it is made anew.
class TKvCustomCombo : public TKvCustomListControl {
public:
    TKvCustomCombo();
    void AfterConstruction() override;

    TControlCanvas& Canvas() { return canvas_; }
    TStrings& Items() { return *items_; }
    const TStrings& Items() const { return *items_; }
    virtual void SetItems(const TStrings& value) { items_->Assign(value); }
    int GetItemIndex() const override;
    /// Fires no event. An index outside the list selects nothing.
    void SetItemIndex(int value) override;

    /// The number of characters that the user can enter; 0 is no limit.
    int GetMaxLength() const { return maxLength_; }
    void SetMaxLength(int value);
    /// The most items that the open list shows at once.
    int GetDropDownCount() const { return dropDownCount_; }
    virtual void SetDropDownCount(int value) { dropDownCount_ = value; }
    int GetItemHeight() const { return GetItemHt(); }
    virtual void SetItemHeight(int value);
    bool GetDroppedDown() const { return Ask(CB_GETDROPPEDSTATE) != 0; }
    void SetDroppedDown(bool value);

    int GetCount() const override { return GetItemCount(); }
    void AddItem(const String& item, TObject* object) override { items_->AddObject(item, object); }
    void Clear() override;
    void ClearSelection() override { SetItemIndex(-1); }
    void CopySelection(TKvCustomListControl& destination) override;
    void DeleteSelected() override { items_->Delete(GetItemIndex()); }
    void SelectAll() override { SelectText(0, -1); }

    /// Without an edit field, the text is the selected item and cannot be set.
    String GetText() const override;
    /// A text that is not the selected item's ends the selection.
    void SetText(const String& value) override;
    bool Focused() const override;
    /// The field, the button and the list as the window has them. Creates it if need be.
    COMBOBOXINFO Parts();

    /// The user has changed the text or, unless there is an `OnSelect`, chosen an item.
    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;
    TNotifyEvent OnDropDown;
    TNotifyEvent OnCloseUp;

protected:
    void WndProc(TMessage& message) override;
    void CreateWnd() override;
    void Loaded() override;

    virtual TComboBoxStringsClass GetItemsClass() const = 0;
    virtual int GetItemCount() const = 0;
    virtual int GetItemHt() const = 0;
    virtual bool HasEditField() const = 0;
    /// Makes the list as high as its items need.
    virtual void AdjustDropDown();

    virtual void Change();
    virtual void Select();
    virtual void DropDown() { Fire(OnDropDown, this); }
    virtual void CloseUp() { Fire(OnCloseUp, this); }

    /// What the edit and the list window have in common; `procedure` is the one that `window` had before.
    virtual void ComboWndProc(TMessage& message, HWND window, WNDPROC procedure);
    void EditWndProc(TMessage& message);
    void ListWndProc(TMessage& message) { ComboWndProc(message, list_.Window, list_.Procedure); }

    /// Gives a new window the items, the selection and the text, and takes over its children's messages.
    void PrepareWindow();
    /// Null for a style that has none.
    HWND EditHandle() const { return edit_.Window; }
    void ResetEditMargins();
    /// The height that was set, whatever the window makes of it.
    int StoredItemHeight() const { return itemHeight_; }
    /// The window's answer to a message; 0 without a window.
    LRESULT Ask(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void SelectText(int start, int stop) { Send(CB_SETEDITSEL, 0, MAKELPARAM(start, stop)); }
    /// Fires `Click` and `Select`.
    void AnnounceSelection();
    /// Until the end of the scope, the sizes that the window passes through are not the control's.
    [[nodiscard]] ScopedValue<bool> Resizing() { return {resizing_, true}; }

private:
    friend class TKvCustomComboBoxStrings;

    struct TChildWindow {
        HWND Window = nullptr;
        WNDPROC Procedure = nullptr;
    };

    static LRESULT CALLBACK ChildProcedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
    static void Subclass(TChildWindow& child);
    bool HasPopup() const;
    /// Selects in the list, and leaves the edit field alone.
    void MarkItem(int index);
    // The items tell the selection how they move under it.
    void ItemInserted(int index);
    void ItemDeleted(int index);
    void ItemsCleared() { itemIndex_ = -1; }

    void HandleCommand(WORD code);
    void HandleDropDown();
    void HandleSelectionChanged();
    /// Runs the key events and lets Enter and Esc close the list. True when that used the key up.
    bool HandleKey(TMessage& message);

    TControlCanvas canvas_{*this};
    std::unique_ptr<TKvCustomComboBoxStrings> items_;
    // The selection has its home here: `GetItemIndex` and `SetItemIndex` keep it, and the items report to it.
    /// The selection that was last set or reported. Once there is a window, the window's own selection
    /// follows it, and also follows the mouse in an open list.
    int itemIndex_ = -1;
    /// What was set while the control is being loaded, for when loading ends.
    int loadedIndex_ = -1;
    int maxLength_ = 0;
    int dropDownCount_ = 8;
    int itemHeight_ = 16;
    TChildWindow edit_, list_;
    /// What the edit field showed before the window that is being made.
    String savedText_;
    bool resizing_ = false;
    bool focusChanged_ = false;
    bool isFocused_ = false;
};

}  // namespace kv
