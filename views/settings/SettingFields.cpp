/*
 * Compares and shows record values as trimmed text, and filters the keys typed into number edits.
 * The key checks see the text as it is before the key takes effect.
 */
#include "views/settings/SettingFields.h"

#include <algorithm>

#include "views/common/Behaviours.h"

namespace kv {
namespace {

constexpr wchar_t kDeleteChar = 127;

/// Digits, except for a second leading zero, and the editing keys.
bool SuitsAnyNumber(wchar_t key, StringView text) {
    // In "0" another zero is refused, while "10" may still become "100".
    if (key == L'0') return text != "0" && text != "-0";
    return (key >= L'1' && key <= L'9') || key == VK_BACK || key == VK_RETURN || key == kDeleteChar;
}

}  // namespace

String TrimmedValue(const Ref<IDataSet>& data, const String& key) {
    if (!HasRecord(data)) return {};
    const Ref<IField> field = data->FieldByName(key);
    return field->IsNull() ? String{} : Trim(field->AsString());
}

void TRecordEdits::Show(const Ref<IDataSet>& data) const {
    for (const auto& [key, edit] : Items) edit->SetText(TrimmedValue(data, key));
}

// Without a record, one edit that is not blank is enough to differ.
bool TRecordEdits::DifferFrom(const Ref<IDataSet>& data) const {
    return std::ranges::any_of(
        Items, [&data](const TItem& item) { return TrimmedText(item.Edit) != TrimmedValue(data, item.Key); });
}

bool SuitsAmount(wchar_t key, StringView text, int caret) {
    // The caret test keeps the point from coming first, so "0.5" can be typed but ".5" cannot.
    if (key == L'.') return caret > 0 && text != "-" && text.find('.') == text.npos;
    return SuitsAnyNumber(key, text);
}

bool SuitsWholeNumber(wchar_t key, StringView text, int caret) {
    if (key == L'-') return caret == 0 && text.find('-') == text.npos;
    return SuitsAnyNumber(key, text);
}

void FilterKey(TObject* sender, wchar_t& key, bool (*suits)(wchar_t key, StringView text, int caret)) {
    auto& edit = dynamic_cast<TKvCustomEdit&>(*sender);
    // A key set to 0 is dropped by the edit.
    if (!suits(key, edit.GetText(), edit.GetSelStart())) key = 0;
}

}  // namespace kv
