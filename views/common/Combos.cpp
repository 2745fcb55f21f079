/*
 * Keeps a combo's texts and related values as two parallel lists, filled pairwise so that one
 * index serves both.
 */
#include "views/common/Combos.h"

#include <algorithm>

namespace kv {

void FillCombo(TXPTillerComboBoxEx& combo, const std::vector<TComboItem>& items, int selected) {
    combo.Items().Clear();
    combo.RelateItems().Clear();
    for (const auto& [text, value] : items) {
        combo.Items().Add(text);
        combo.RelateItems().Add(value);
    }
    combo.SetItemIndex(selected);
}

bool SelectValue(TXPTillerComboBoxEx& combo, const String& value) {
    const TStringDynArray values = combo.RelateItems().ToArray();
    // With the values "a", "b", "b", looking for "b" finds position 1, which is also the item's
    // index.
    const auto found = std::ranges::find(values, value);
    if (found == values.end()) return false;
    combo.SetItemIndex(static_cast<int>(found - values.begin()));
    return true;
}

}  // namespace kv
