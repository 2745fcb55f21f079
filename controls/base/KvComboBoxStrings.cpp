#include "controls/base/KvComboBoxStrings.h"

#include <algorithm>
#include <ranges>

#include "controls/base/KvCustomComboBox.h"

namespace kv {
namespace {

/// The order of a sorted system list.
bool SortsBefore(const WideString& first, const WideString& second) {
    return lstrcmpiW(first.c_str(), second.c_str()) < 0;
}

}  // namespace

String TKvCustomComboBoxStrings::Get(int index) const {
    return index >= 0 && index < Count() ? TStringList::Get(index) : String{};
}

void TKvCustomComboBoxStrings::Insert(int index, const String& text) {
    TStringList::Insert(index, text);
    try {
        // The window measures the item at once, and a handler may want to read it for that.
        if (combo_.HandleAllocated()) InsertInWindow(index, text);
    } catch (...) {
        TStringList::Delete(index);
        throw;
    }
    combo_.ItemInserted(index);
}

void TKvCustomComboBoxStrings::Delete(int index) {
    if (index < 0 || index >= Count()) return;
    TStringList::Delete(index);
    combo_.ItemDeleted(index);
    if (combo_.HandleAllocated()) combo_.Send(CB_DELETESTRING, index);
    combo_.Invalidate();
}

void TKvCustomComboBoxStrings::Clear() {
    const String text = combo_.GetText();
    TStringList::Clear();
    combo_.ItemsCleared();
    if (combo_.HandleAllocated()) combo_.Send(CB_RESETCONTENT);
    combo_.SetText(text);
    combo_.Invalidate();
}

void TKvCustomComboBoxStrings::FillWindow() {
    for (int index = 0; index < Count(); ++index) InsertInWindow(index, Get(index));
}

void TKvCustomComboBoxStrings::SetUpdateState(bool updating) {
    // To a hidden window, this message would be an order to appear.
    if (!combo_.Showing()) return;
    combo_.Send(WM_SETREDRAW, !updating);
    if (!updating) RedrawWindow(combo_.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void TKvCustomComboBoxStrings::InsertInWindow(int index, const String& text) {
    if (combo_.Send(CB_INSERTSTRING, index, reinterpret_cast<LPARAM>(ToWide(text).c_str())) < 0)
        throw EOutOfResources{"Unable to insert a line"};
}

int TComboBoxStrings::Add(const String& text) {
    int index = Count();
    if (static_cast<TKvCustomComboBox&>(Combo()).GetSorted()) {
        const auto indexes = std::views::iota(0, Count());
        const auto item = [this](int at) { return ToWide(Get(at)); };
        index = static_cast<int>(std::ranges::upper_bound(indexes, ToWide(text), SortsBefore, item) -
                                 indexes.begin());
    }
    Insert(index, text);
    return index;
}

void TComboBoxStrings::Insert(int index, const String& text) {
    const TEditCharCase charCase = static_cast<TKvCustomComboBox&>(Combo()).GetCharCase();
    TKvCustomComboBoxStrings::Insert(index, InCharCase(text, charCase));
}

String InCharCase(const String& text, TEditCharCase charCase) {
    if (charCase == ecNormal) return text;
    WideString wide = ToWide(text);
    for (wchar_t& character : wide) {
        wchar_t converted = character;
        (charCase == ecUpperCase ? CharUpperBuffW : CharLowerBuffW)(&converted, 1);
        // The code page has the accented letters of pinyin in lower case only.
        if (FitsCodePage({&converted, 1})) character = converted;
    }
    return FromWide(wide);
}

}  // namespace kv
