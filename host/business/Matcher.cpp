/*
 * Indexes the classes by their names and keywords, then looks up the pieces of a goods name from
 * its end backwards. Upper and lower case count as equal, because both sides are folded.
 */
#include "host/business/Matcher.h"

#include <algorithm>

#include "host/business/Rates.h"

namespace kv::host {
namespace {

WideString Folded(const String& text) {
    WideString wide = ToWide(text);
    CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
    return wide;
}

void AddOnce(std::vector<const TTaxClass*>& classes, const TTaxClass* added) {
    if (std::ranges::find(classes, added) == classes.end()) classes.push_back(added);
}

}  // namespace

TMatcher::TMatcher(std::vector<TTaxClass> classes) : classes_{std::move(classes)} {
    for (const TTaxClass& taxClass : classes_) {
        for (const String& word : SplitList(taxClass.Name + "、" + taxClass.Keywords)) {
            const WideString folded = Folded(word);
            // Bounds the search in `Match`, as no longer piece can be in the index.
            longestWord_ = std::max(longestWord_, folded.size());
            // Points into `classes_`, which must therefore not change once the index is built.
            AddOnce(classesByWord_[folded], &taxClass);
        }
    }
}

TMatch TMatcher::Match(const String& goodsName) const {
    const WideString name = Folded(goodsName);
    TMatch match;
    for (std::size_t end = name.size(); end > 0; --end) {
        for (std::size_t length = std::min(end, longestWord_); length > 0; --length) {
            const auto word = classesByWord_.find(name.substr(end - length, length));
            if (word == classesByWord_.end()) continue;
            // Only the first hit decides the state. If 桌 and 电脑 each belong to one class, 电脑桌 hits
            // 桌 at its very end and is recommended; the class of 电脑 comes second. Were 桌 shared by
            // two classes, the user would have to confirm.
            if (match.Classes.empty())
                match.State = end == name.size() && word->second.size() == 1 ? msRecommended : msToConfirm;
            for (const TTaxClass* taxClass : word->second) AddOnce(match.Classes, taxClass);
        }
    }
    return match;
}

}  // namespace kv::host
