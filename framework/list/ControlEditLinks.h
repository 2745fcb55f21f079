#pragma once

#include "framework/list/EditLinks.h"

// The cell editors on the library's drop-down list, date edit, button edit and password edit.

namespace kv {

/// A drop-down list. Its text is never taken from `OnCreateEditor`.
class TComboxLink : public TPropertyEditLink {
protected:
    Owned<TWinControl> CreateEditControl(TVirtualStringTree* tree, TVirtualNode* node, int column) override;
    String GetEditText() override { return EditControl().GetText(); }

private:
    /// Up and Down stay in an open list.
    void ComboKeyDown(TObject* sender, WORD& key, TShiftState shift);
};

/// A date edit with its calendar.
class TDateTimeEditLink : public TPropertyEditLink {
protected:
    Owned<TWinControl> CreateEditControl(TVirtualStringTree* tree, TVirtualNode* node, int column) override;
    String GetEditText() override;
};

/// An edit with a button.
class TEditButtonLink : public TPropertyEditLink {
protected:
    Owned<TWinControl> CreateEditControl(TVirtualStringTree* tree, TVirtualNode* node, int column) override;
    String GetEditText() override;
};

/// A password edit.
class TPassEditLink : public TPropertyEditLink {
protected:
    Owned<TWinControl> CreateEditControl(TVirtualStringTree* tree, TVirtualNode* node, int column) override;
    String GetEditText() override { return EditControl().GetText(); }
};

}  // namespace kv
