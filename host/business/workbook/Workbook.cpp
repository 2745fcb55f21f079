/*
 * Picks the reader by the signature of the bytes, not by the file name, and turns XML errors and
 * exhausted memory into workbook errors.
 */
#include "host/business/workbook/Workbook.h"

#include <algorithm>

#include "host/business/workbook/SheetBuilder.h"
#include "host/business/workbook/XlsReader.h"
#include "host/business/workbook/XlsxReader.h"
#include "platform/data/Xml.h"
#include "platform/rtl/Files.h"

namespace kv {

const TSheetCell& TSheetRow::At(int column) const {
    static const TSheetCell kEmpty;
    // The binary search relies on cells sorted by column, as TakeRows leaves them.
    const auto cell = std::ranges::lower_bound(Cells, column, {}, &TSheetCell::Column);
    return cell != Cells.end() && cell->Column == column ? *cell : kEmpty;
}

TSheetRows ReadWorkbook(StringView path) {
    try {
        // The bytes live until parsing returns, which the readers' views need.
        return ParseWorkbook(ReadFileBytes(path));
    } catch (const std::bad_alloc&) {
        RaiseOversizedWorkbook();
    }
}

TSheetRows ParseWorkbook(std::string_view bytes) {
    try {
        if (TCompoundReader::Recognizes(bytes)) return ReadXls(TCompoundReader{bytes});
        if (TZipReader::Recognizes(bytes)) return ReadXlsx(TZipReader{bytes});
    } catch (const EXmlError&) {
        RaiseDamagedWorkbook();
    }
    RaiseNoWorkbook();
}

}  // namespace kv
