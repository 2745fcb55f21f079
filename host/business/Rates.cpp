/*
 * Turns the rates and lists that people write in sheets into values to calculate with and compare.
 */
#include "host/business/Rates.h"

#include <ranges>

#include "host/business/Kinds.h"
#include "host/business/Sheet.h"
#include "platform/rtl/Format.h"

namespace kv::host {

TRate ParseRate(const String& text) {
    // 零税率 gives an empty kind and 免税 gives "1", whereas a number such as 0% leaves the kind unset.
    if (text == "零税率" || !ZeroRateKindOf(text).empty()) return {0, ZeroRateKindOf(text)};
    const bool hasSign = text.ends_with('%');
    // The sign decides for small numbers: 0.5% becomes 0.005, but 0.5 stays 0.5.
    const auto number = TryStrToFloat(StringView{text}.substr(0, text.size() - hasSign));
    if (!number || *number < 0 || *number >= 100) throw ERowError{"“税率”应为 13%、0.13、免税 等形式"};
    // No rate is 100% or more, so a bare 13 is a percentage too.
    return {hasSign || *number >= 1 ? *number / 100 : *number, std::nullopt};
}

String ZeroRateKindOf(const String& preference) {
    if (preference == "免税") return kZeroRateExempt;
    if (preference == "不征税") return kZeroRateUntaxed;
    return {};
}

TStringDynArray SplitList(const String& list) {
    // Wide text makes 、 a single character to split at.
    const WideString wide = ToWide(list);
    TStringDynArray items;
    for (const auto part : std::views::split(wide, L'、'))
        if (String item = Trim(FromWide({part.begin(), part.end()})); !item.empty())
            items.push_back(std::move(item));
    return items;
}

}  // namespace kv::host
