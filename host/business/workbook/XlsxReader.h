#pragma once

#include "host/business/workbook/Workbook.h"
#include "host/business/workbook/ZipReader.h"

namespace kv {

/// The first visible sheet of an Office Open XML workbook. Throws `EXmlError` too.
TSheetRows ReadXlsx(const TZipReader& file);

}  // namespace kv
