#pragma once

#include "controls/edits/XPTillerComboBoxEx.h"

// Combo boxes whose items stand for values. `SelectedRelateItem` reads the chosen one.

namespace kv {

struct TComboItem {
    String Text;
    String Value;
};

/// Replaces the items and their related values. With -1, nothing is selected afterwards.
void FillCombo(TXPTillerComboBoxEx& combo, const std::vector<TComboItem>& items, int selected = -1);

/// Selects the first item whose related value is exactly `value`. Without one, answers false and leaves the
/// selection as it is.
bool SelectValue(TXPTillerComboBoxEx& combo, const String& value);

}  // namespace kv
