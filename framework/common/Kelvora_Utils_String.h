#pragma once

#include "platform/rtl/Routines.h"

namespace kv {

/// Copies between blocks that may overlap.
inline void FastMove(const void* source, void* dest, std::size_t count) {
    builtin::Move(source, dest, count);
}

/// Orders byte by byte, folding only `a` to `z`; a prefix comes before the longer text.
inline int FastCompareText(StringView first, StringView second) {
    return builtin::CompareText(first, second);
}

inline bool StrSameText(StringView first, StringView second) {
    return first.size() == second.size() && FastCompareText(first, second) == 0;
}

inline bool StrSame(StringView first, StringView second) {
    return first == second;
}

}  // namespace kv
