#pragma once

#include "framework/list/ColumnEditManager.h"

namespace kv {

/// A cell editor made of one control, which lives as long as the link.
class TPropertyEditLink : public Implements<TInterfacedObject, IVTEditLink> {
public:
    /// Throws `EInvalidCast` for anything but a `TVirtualStringTree`.
    bool PrepareEdit(TCustomControl* tree, TVirtualNode* node, int column) override;
    bool BeginEdit() override;
    bool EndEdit() override;
    bool CancelEdit() override;
    TRect GetBounds() override { return control_->BoundsRect(); }
    /// The editor is always as wide as its column.
    void SetBounds(TRect rect) override;
    void ProcessMessage(TMessage& message) override { control_->Dispatch(message); }

    TVTColumnEditPropertyManager* Manager = nullptr;

protected:
    virtual Owned<TWinControl> CreateEditControl(TVirtualStringTree* tree, TVirtualNode* node,
                                                 int column) = 0;
    virtual String GetEditText();

    TWinControl& EditControl() const { return *control_; }

    /// A control on the tree, hidden until the edit begins.
    template <class Control>
    Owned<Control> MakeControl() {
        auto control = Make<Control>();
        control->Hide();
        control->SetParent(tree_);
        return control;
    }

    /// Raises the manager's `OnCreateEditor`. The answer is empty unless that has a text for the editor.
    String AskInitialText(TWinControl& control);
    /// Enter ends the edit, Esc cancels it, and Up and Down go on to the next row.
    void EditKeyDown(TObject* sender, WORD& key, TShiftState shift);

private:
    void WatchControl();

    Owned<TWinControl> control_;
    Weak<TVirtualStringTree> tree_;
    TVirtualNode* node_ = nullptr;
    int column_ = NoColumn;
};

/// The plain edit.
class TEditLink : public TPropertyEditLink {
protected:
    Owned<TWinControl> CreateEditControl(TVirtualStringTree* tree, TVirtualNode* node, int column) override;
    String GetEditText() override { return EditControl().GetText(); }
};

}  // namespace kv
