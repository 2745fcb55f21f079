#include "platform/rtl/Strings.h"

#include <algorithm>

#include "platform/rtl/Exception.h"
#include "platform/rtl/Scope.h"

namespace kv {
namespace {

constexpr StringView kLineBreak = "\r\n";

/// Folds whole characters only: a trail byte may look like a letter.
bool SameLetters(StringView first, StringView second) {
    if (first.size() != second.size()) return false;
    for (std::size_t i = 0; i < first.size(); i += CharSize(first, i)) {
        if (UpCase(first[i]) != UpCase(second[i])) return false;
        if (CharSize(first, i) == 2 && first[i + 1] != second[i + 1]) return false;
    }
    return true;
}

bool IsBlank(char byte) {
    return static_cast<unsigned char>(byte) <= ' ';
}

void SkipBlanks(StringView& text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
}

/// Takes one part of a comma text off its front. Inside quotes, a doubled quote stands for one.
String TakePart(StringView& text) {
    String part;
    const bool quoted = text.starts_with('"');
    if (quoted) text.remove_prefix(1);
    for (; !text.empty(); text.remove_prefix(1)) {
        if (!quoted && (text.front() == ',' || IsBlank(text.front()))) break;
        if (quoted && text.front() == '"') {
            text.remove_prefix(1);
            if (!text.starts_with('"')) break;
        }
        part += text.front();
    }
    return part;
}

}  // namespace

int TStrings::Add(const String& text) {
    const int index = Count();
    Insert(index, text);
    return index;
}

void TStrings::Put(int index, const String& text) {
    TObject* object = GetObject(index);
    Delete(index);
    Insert(index, text);
    PutObject(index, object);
}

int TStrings::IndexOf(const String& text) const {
    for (int index = 0, count = Count(); index < count; ++index)
        if (SameLetters(Get(index), text)) return index;
    return -1;
}

String TStrings::GetText() const {
    String text;
    for (const String& line : ToArray()) text.append(line).append(kLineBreak);
    return text;
}

void TStrings::SetText(const String& value) {
    const String text = AdjustLineBreaks(value);
    TStringDynArray lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(kLineBreak, start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + kLineBreak.size();
    }
    Assign(lines);
}

int TStrings::AddObject(const String& text, TObject* object) {
    const int index = Add(text);
    PutObject(index, object);
    return index;
}

void TStrings::Assign(const TStrings& source) {
    if (&source == this) return;
    const auto update = UpdateScope(*this);
    Clear();
    for (int index = 0; index < source.Count(); ++index) AddObject(source[index], source.GetObject(index));
}

void TStrings::Assign(const TStringDynArray& source) {
    const auto update = UpdateScope(*this);
    Clear();
    for (const String& text : source) Add(text);
}

TStringDynArray TStrings::ToArray() const {
    TStringDynArray strings;
    for (int index = 0, count = Count(); index < count; ++index) strings.push_back(Get(index));
    return strings;
}

void TStrings::SetCommaText(StringView value) {
    TStringDynArray parts;
    for (SkipBlanks(value); !value.empty(); SkipBlanks(value)) {
        parts.push_back(TakePart(value));
        SkipBlanks(value);
        if (value == ",") parts.emplace_back();
        if (value.starts_with(',')) value.remove_prefix(1);
    }
    Assign(parts);
}

String TStrings::NameAt(int index) const {
    const String text = Get(index);
    const std::size_t sign = text.find('=');
    return sign == String::npos ? String{} : text.substr(0, sign);
}

String TStrings::ValueAt(int index) const {
    const String text = Get(index);
    const std::size_t sign = text.find('=');
    return sign == String::npos ? String{} : text.substr(sign + 1);
}

void TStrings::BeginUpdate() {
    if (updateCount_++ == 0) SetUpdateState(true);
}

void TStrings::EndUpdate() {
    if (--updateCount_ == 0) SetUpdateState(false);
}

String TStringList::Get(int index) const {
    CheckIndex(index, items_.size());
    return items_[index].Text;
}

void TStringList::Insert(int index, const String& text) {
    CheckIndex(index, items_.size() + 1);
    items_.insert(items_.begin() + index, {text, nullptr});
}

void TStringList::Delete(int index) {
    CheckIndex(index, items_.size());
    items_.erase(items_.begin() + index);
}

TObject* TStringList::GetObject(int index) const {
    CheckIndex(index, items_.size());
    return items_[index].Object;
}

void TStringList::PutObject(int index, TObject* object) {
    CheckIndex(index, items_.size());
    items_[index].Object = object;
}

String AdjustLineBreaks(StringView text) {
    String result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            result += text[i];
            continue;
        }
        if (text.substr(i).starts_with(kLineBreak)) ++i;
        result += kLineBreak;
    }
    return result;
}

}  // namespace kv
