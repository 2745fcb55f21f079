#pragma once

#include <optional>

#include "platform/rtl/Text.h"

namespace kv::host {

struct TRate {
    double Fraction = 0;
    /// Set when the text says in words what kind of zero rate it is; empty for plain 零税率.
    std::optional<String> ZeroRateKind;
};

/// Reads 13%, 0.13, 13, 零税率, 免税 or 不征税. Throws `ERowError` for anything else.
TRate ParseRate(const String& text);

/// The kind of zero rate that a preference such as 免税 stands for; empty for any other.
String ZeroRateKindOf(const String& preference);

/// The items of a list that is joined by 、.
TStringDynArray SplitList(const String& list);

}  // namespace kv::host
