// verify.py reads the workbooks that these tests leave in the scratch folder.

#include "platform/xls/XlsSheet.h"

#include <gtest/gtest.h>

#include "platform/rtl/Files.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Handle.h"
#include "tests/support/Paths.h"

#include <objbase.h>

namespace kv {
namespace {

/// Saves the sheet, and has the system check the container.
void Save(const TXlsSheet& sheet, StringView name) {
    sheet.SaveToFile(ScratchFile(name));
    ::IStorage* storage = nullptr;
    ASSERT_EQ(StgOpenStorage(ToWide(ScratchFile(name)).c_str(), nullptr, STGM_READ | STGM_SHARE_DENY_WRITE,
                             nullptr, 0, &storage),
              S_OK);
    storage->Release();
}

TEST(XlsSheet, WritesEveryCellAsText) {
    TXlsSheet sheet;
    sheet.AddRow({"编码", "名称", "税收分类编码", "备注"});
    sheet.AddRow({"000123", "=1+1", "1010101010000000001", ""});
    sheet.AddRow({"", "不锈钢保温杯（大号）", "000123", String(TXlsSheet::kMaxCellLength, 'x')});
    Save(sheet, "small.xls");
    Save(TXlsSheet{}, "empty.xls");
}

TEST(XlsSheet, FillsTheLastRowAndRefusesOneMore) {
    // Enough text for the allocation table to need index sectors, cut at every kind of place.
    TXlsSheet sheet;
    for (int row = 0; row < TXlsSheet::kMaxRows; ++row)
        sheet.AddRow({Format("商品%d", row) + String(row % 211, '.'), "个"});
    EXPECT_THROW(sheet.AddRow({"多余"}), EXlsError);
    Save(sheet, "full.xls");
}

TEST(XlsSheet, RefusesARowThatDoesNotFit) {
    TXlsSheet sheet;
    EXPECT_THROW(sheet.AddRow(TStringDynArray(TXlsSheet::kMaxColumns + 1)), EXlsError);
    EXPECT_THROW(sheet.AddRow({String(TXlsSheet::kMaxCellLength + 1, 'x')}), EXlsError);
    EXPECT_EQ(sheet.RowCount(), 0);
}

TEST(XlsSheet, LeavesAFileThatIsInUseAsItWas) {
    const String path = ScratchFile("open.xls");
    WriteFileBytes(path, "before");
    const KernelHandle inUse{
        CreateFileW(ToWide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)};
    EXPECT_THROW(TXlsSheet{}.SaveToFile(path), EOSError);
    EXPECT_EQ(ReadFileBytes(path), "before");
}

}  // namespace
}  // namespace kv
