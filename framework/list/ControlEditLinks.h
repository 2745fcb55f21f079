#pragma once

#include "controls/calendar/XPDateEdit.h"
#include "controls/edits/XPButtonEdit.h"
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

/// An editor whose control keeps its text in an inner edit.
template <class Control>
class TInnerEditLink : public TPropertyEditLink {
protected:
    Owned<TWinControl> CreateEditControl(TVirtualStringTree*, TVirtualNode*, int) override {
        auto control = MakeControl<Control>();
        control->SetSideLines({});
        if (const String text = AskInitialText(*control); !text.empty()) control->EditControl().SetText(text);
        return control;
    }
    String GetEditText() override { return static_cast<Control&>(EditControl()).EditControl().GetText(); }
};

/// A date edit with its calendar.
class TDateTimeEditLink : public TInnerEditLink<TXPTillerDateEdit> {};

/// An edit with a button.
class TEditButtonLink : public TInnerEditLink<TXPTillerButtonEditEx> {};

/// A password edit.
class TPassEditLink : public TPropertyEditLink {
protected:
    Owned<TWinControl> CreateEditControl(TVirtualStringTree* tree, TVirtualNode* node, int column) override;
    String GetEditText() override { return EditControl().GetText(); }
};

}  // namespace kv
