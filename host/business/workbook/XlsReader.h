#pragma once

#include "host/business/workbook/CompoundReader.h"
#include "host/business/workbook/Workbook.h"

namespace kv {

/// The first visible sheet of an Excel 97-2003 workbook.
TSheetRows ReadXls(const TCompoundReader& file);

}  // namespace kv
