#pragma once

#include "framework/list/ColumnInfo.h"

namespace kv {

enum TSortKind {
    skNone,
    skText,  ///< whatever the case of ASCII letters
    skLength,
    skNumber,
    skRoundedNumber,  ///< numbers that differ only by rounding errors are equal
};

/// A column of a list that shows a data set.
struct TBoundColumn {
    TVSTColumnInfo Info;
    /// Empty for a check column or a computed one.
    StringView Field = "";
    TSortKind Sort = skNone;
    /// What the column is sorted by, if that is not its own field.
    StringView SortField = "";
};

}  // namespace kv
