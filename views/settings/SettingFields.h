#pragma once

#include <vector>

#include "controls/edits/XPEditEx.h"
#include "framework/services/Kelvora_DataPersistence_DataSet.h"

namespace kv {

/// False for no data set, too.
inline bool HasRecord(const Ref<IDataSet>& data) {
    return data && !data->IsEmpty();
}

/// A value of the current record; empty without one.
String TrimmedValue(const Ref<IDataSet>& data, const String& key);

/// Edits that each show one field of a stored record. Blanks around a value do not count, and a missing
/// record is one whose values are all empty.
struct TRecordEdits {
    struct TItem {
        const char* Key;
        TXPTilerEditEx* Edit;
    };

    void Show(const Ref<IDataSet>& data) const;
    bool DifferFrom(const Ref<IDataSet>& data) const;

    std::vector<TItem> Items;
};

// Which keys a number's edit takes, going by its whole text and the place of the caret.

/// An amount: no sign, and one point that does not come first.
bool SuitsAmount(wchar_t key, StringView text, int caret);
/// A whole number, which may start with a minus sign.
bool SuitsWholeNumber(wchar_t key, StringView text, int caret);

/// Drops a key that `suits` refuses for the edit that `sender` is.
void FilterKey(TObject* sender, wchar_t& key, bool (*suits)(wchar_t key, StringView text, int caret));

}  // namespace kv
