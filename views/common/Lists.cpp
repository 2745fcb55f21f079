/*
 * Binds a list to a constant column table and sorts its rows by the kind of order each column
 * names. BindList loads the columns, connects a data source to the list and installs the comparer,
 * which fetches both rows from that source and compares one field of each.
 */
#include "views/common/Lists.h"

#include <cmath>

#include "platform/rtl/Routines.h"

namespace kv {
namespace {

constexpr double kRoundingError = 1e-12;

int CompareNumbers(double first, double second, double relativeTolerance = 0) {
    // The tolerance scales with the smaller magnitude, but never with less than 1. At 1e-12, the
    // numbers 0.3 and 0.1 + 0.2 count as equal; with the default of 0, only a difference of zero
    // does.
    const double tolerance = relativeTolerance * std::max(std::min(std::abs(first), std::abs(second)), 1.0);
    if (std::abs(first - second) <= tolerance) return 0;
    return first < second ? -1 : 1;
}

void LoadColumns(TVirtualStringTree* list, std::span<const TBoundColumn> columns) {
    std::vector<TVSTColumnInfo> table;
    for (const TBoundColumn& column : columns) table.push_back(column.Info);
    TDoohckeyMgr::LoadColumns(list, table);
}

/// Negative when `first` comes first in the column's ascending order.
int CompareRows(IDataRow& first, IDataRow& second, const TBoundColumn& column) {
    // A column may sort by another field than it shows; without a SortField it sorts by the shown
    // one.
    const String name{column.SortField.empty() ? column.Field : column.SortField};
    const Ref<IField> left = first.FieldByName(name);
    const Ref<IField> right = second.FieldByName(name);
    if (!left || !right) return 0;
    switch (column.Sort) {
        case skText: return CompareText(left->AsString(), right->AsString());
        case skLength: return CharCount(left->AsString()) - CharCount(right->AsString());
        case skNumber: return CompareNumbers(left->AsFloat(), right->AsFloat());
        case skRoundedNumber: return CompareNumbers(left->AsFloat(), right->AsFloat(), kRoundingError);
        default: return 0;
    }
}

TVTCompareEvent RowComparer(const TKVDataSource& source, std::span<const TBoundColumn> columns) {
    // The source is captured by reference and the span does not own its columns, so both must
    // outlive the list's use of this handler.
    return [&source, columns](TVirtualStringTree*, TVirtualNode* first, TVirtualNode* second, int column,
                              int& result) {
        // Leaving early keeps the result as the caller set it, for an index outside the table as
        // for a column without an order.
        if (column < 0 || column >= std::ssize(columns) || columns[column].Sort == skNone) return;
        const Ref<IDataRow> firstRow = source.GetRow(first);
        const Ref<IDataRow> secondRow = source.GetRow(second);
        if (firstRow && secondRow) result = CompareRows(*firstRow, *secondRow, columns[column]);
    };
}

}  // namespace

std::unique_ptr<TKVDataSource> BindList(TVirtualStringTree* list, std::span<const TBoundColumn> columns,
                                        TComputedTextEvent computedText) {
    LoadColumns(list, columns);
    // The list's own handlers come first, for the skinner to call.
    list->OnPaintText = PaintTextBlack;

    auto source = std::make_unique<TKVDataSource>();
    source->CheckColumn = list->TreeOptions.MiscOptions.Has(toCheckSupport);
    source->SetTree(list);
    source->OnMatchColumn = [columns](int column, String& fieldName) { fieldName = columns[column].Field; };
    source->OnGetText = std::move(computedText);
    source->AutoMatch = true;
    source->BuildColumns();
    // The comparer refers to the heap object, not to the local pointer, so returning the pointer
    // leaves that reference valid.
    list->OnCompareNodes = RowComparer(*source, columns);
    return source;
}

void PaintTextBlack(TVirtualStringTree*, TCanvas& canvas, TVirtualNode*, int, TVSTTextType) {
    canvas.Font().SetColor(clBlack);
}

String FieldText(IDataRow& row, const String& fieldName) {
    const Ref<IField> field = row.FieldByName(fieldName);
    return field ? field->AsString() : String{};
}

}  // namespace kv
