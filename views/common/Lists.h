#pragma once

#include "framework/list/DataSource.h"
#include "resources/columns/BoundColumn.h"

// How the views set up their lists.

namespace kv {

using TComputedTextEvent = decltype(TKVDataSource::OnGetText);

/// Gives a list the columns of a constant table, with their fields and sort orders, and black text in every
/// row. A list with `toCheckSupport` gets check boxes. Show each result with the binding's `Bind`, and keep
/// the binding for as long as the list is in use.
std::unique_ptr<TKVDataSource> BindList(TVirtualStringTree* list, std::span<const TBoundColumn> columns,
                                        TComputedTextEvent computedText = {});

/// A list's `OnPaintText` that keeps the text of selected rows readable on the pale selection.
void PaintTextBlack(TVirtualStringTree* list, TCanvas& canvas, TVirtualNode* node, int column,
                    TVSTTextType textType);

/// A field's value as a list shows it; empty when the row has no such field.
String FieldText(IDataRow& row, const String& fieldName);

inline String YesNoText(bool yes) {
    return yes ? "是" : "否";
}

}  // namespace kv
