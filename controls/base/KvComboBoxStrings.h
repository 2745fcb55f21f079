#pragma once

#include <memory>

#include "platform/forms/Types.h"
#include "platform/rtl/Strings.h"

namespace kv {

class TKvCustomCombo;

/// The items of a combo box. They are kept here and its window only shows them, so they need no window and
/// outlive any.
class TKvCustomComboBoxStrings : public TStringList {
public:
    explicit TKvCustomComboBoxStrings(TKvCustomCombo& combo) : combo_{combo} {}

    /// Empty for an index outside the list.
    String Get(int index) const override;
    /// Throws `EOutOfResources` when the window refuses the item.
    void Insert(int index, const String& text) override;
    void Delete(int index) override;
    /// What the edit field shows stays.
    void Clear() override;

    /// Hands all items to a window that has none yet.
    void FillWindow();

protected:
    void SetUpdateState(bool updating) override;

    TKvCustomCombo& Combo() const { return combo_; }

private:
    void InsertInWindow(int index, const String& text);

    TKvCustomCombo& combo_;
};

/// Items in the order and the case that a `TKvCustomComboBox` asks for.
class TComboBoxStrings : public TKvCustomComboBoxStrings {
public:
    using TKvCustomComboBoxStrings::TKvCustomComboBoxStrings;

    int Add(const String& text) override;
    void Insert(int index, const String& text) override;
};

using TComboBoxStringsClass = std::unique_ptr<TKvCustomComboBoxStrings> (*)(TKvCustomCombo& combo);

/// `text` as a window of that case shows it.
String InCharCase(const String& text, TEditCharCase charCase);

}  // namespace kv
