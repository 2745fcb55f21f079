// prepare.py writes the workbooks that these tests read.

#include "host/business/workbook/Workbook.h"

#include <gmock/gmock.h>
#include <objbase.h>

#include "platform/rtl/Files.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Interface.h"
#include "platform/xls/XlsSheet.h"
#include "tests/support/Paths.h"

namespace kv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Each row as "number|column=text|...", with "!" after a number that has lost digits.
std::vector<WideString> Describe(const TSheetRows& rows) {
    std::vector<WideString> lines;
    for (const TSheetRow& row : rows) {
        WideString& line = lines.emplace_back(std::to_wstring(row.Number));
        for (const TSheetCell& cell : row.Cells)
            line += L'|' + std::to_wstring(cell.Column) + L'=' + cell.Text + (cell.LostDigits ? L"!" : L"");
    }
    return lines;
}

/// The same behaviour is asked of both formats.
class Workbook : public testing::TestWithParam<const char*> {
protected:
    static String File(const String& name) { return ScratchFile(name + GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(, Workbook, testing::Values(".xls", ".xlsx"));

TEST_P(Workbook, GivesTheFirstVisibleSheetAsTexts) {
    const TSheetRows rows = ReadWorkbook(File("cells"));
    ASSERT_THAT(Describe(rows),
                ElementsAre(L"1|0=编码|2= A&B <公司> \U0001F600",
                            L"2|0=000123|1=000123|2=913101157|3=123456789012345|4=1010101010000000000!",
                            L"5|0=0.13|1=-12.5|2=-7|3=0.00000015|4=0.3", L"6|1=TRUE|27=2024-01-31"));
    EXPECT_EQ(rows.back().At(1).Text, L"TRUE");
    for (const int absent : {-1, 0, 2, 28}) EXPECT_EQ(rows.back().At(absent).Text, L"");
}

TEST_P(Workbook, ReadsRichTextsFormulaResultsAndErrors) {
    EXPECT_THAT(Describe(ReadWorkbook(File("rare"))),
                ElementsAre(L"1|0=ab丙|1=丁|2=直\r|3=2.5|4=结果|5=FALSE|6=#DIV/0!"));
}

TEST_P(Workbook, ReadsALongStringTable) {
    const TSheetRows rows = ReadWorkbook(File("many"));
    ASSERT_EQ(rows.size(), 3000u);
    for (std::size_t i = 0; i < rows.size(); ++i)
        ASSERT_EQ(rows[i].At(0).Text,
                  (i % 3 ? L"商品" : L"é") + std::to_wstring(i) + WideString(i % 211, L'.'));
}

TEST_P(Workbook, IsReadOrRefusedHoweverItIsDamaged) {
    const std::string whole = ReadFileBytes(File("cells"));
    const auto expected = Describe(ParseWorkbook(whole));
    const auto tryRead = [](const std::string& bytes) -> std::optional<TSheetRows> {
        try {
            return ParseWorkbook(bytes);
        } catch (const EWorkbookError&) {
            return std::nullopt;
        }
    };

    for (std::size_t size = 0; size < whole.size(); size += 7) {
        const auto rows = tryRead(whole.substr(0, size));
        ASSERT_TRUE(!rows || Describe(*rows) == expected) << "cut to " << size;
    }
    for (std::size_t offset = 0; offset < whole.size(); ++offset) {
        std::string flipped = whole;
        flipped[offset] ^= offset % 3 ? 0xFF : 1 << offset % 8;
        ASSERT_NO_THROW(tryRead(flipped)) << "flipped at " << offset;
    }
}

TEST(WorkbookRefusal, SaysWhatIsWrong) {
    for (auto [name, reason] : {std::pair{"text.xls", "不是Excel"},
                                {"other.zip", "不是Excel"},
                                {"password.xls", "密码"},
                                {"repeated.xls", "内容过多"},
                                {"bomb.xlsx", "内容过多"},
                                {"far_row.xlsx", "已损坏"},
                                {"far_column.xlsx", "已损坏"},
                                {"no_string.xlsx", "已损坏"},
                                {"unclosed.xlsx", "已损坏"}}) {
        const String path = ScratchFile(name);
        EXPECT_THAT([&path] { ReadWorkbook(path); }, ThrowsMessage<EWorkbookError>(HasSubstr(reason)))
            << name;
    }
    EXPECT_THROW(ReadWorkbook(ScratchFile("missing.xls")), EOSError);
}

TEST(ExportedWorkbook, IsReadBackAlsoWhenItsAllocationTableNeedsAnIndex) {
    constexpr int kRows = 400;
    const auto text = [](int row) { return Format("商品%d", row) + String(20000, '.'); };
    TXlsSheet sheet;
    for (int row = 0; row < kRows; ++row) sheet.AddRow({"", text(row)});
    const TSheetRows rows = ParseWorkbook(sheet.ToBytes());
    ASSERT_EQ(std::ssize(rows), kRows);
    for (int row = 0; row < kRows; ++row) ASSERT_TRUE(rows[row].At(1).Text == ToWide(text(row))) << row;
}

TEST(SmallWorkbook, IsReadFromMiniSectors) {
    // The system's writer, unlike the other two, does not pad a short stream.
    constexpr DWORD kMode = STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE;
    const std::string records = ReadFileBytes(ScratchFile("rare.xls")).substr(512, 1000);
    {
        Ref<::IStorage> storage;
        Ref<IStream> stream;
        OleCheck(StgCreateDocfile(ToWide(ScratchFile("mini.xls")).c_str(), kMode, 0, storage.Out()));
        OleCheck(storage->CreateStream(L"WORKBOOK", kMode, 0, 0, stream.Out()));
        OleCheck(stream->Write(records.data(), static_cast<ULONG>(records.size()), nullptr));
    }
    EXPECT_EQ(Describe(ReadWorkbook(ScratchFile("mini.xls"))),
              Describe(ReadWorkbook(ScratchFile("rare.xls"))));
}

TEST(ImportTemplates, HoldOnlyTheirHeadings) {
    const auto read = [](const char* name) {
        return Describe(ReadWorkbook(StagedFile(JoinPath("Res", name))));
    };
    EXPECT_THAT(read("商品信息导入模板.xls"),
                ElementsAre(L"1|0=编码|1=名称|2=税率|3=规格型号|4=单位|5=单价|6=含税价标志|7=税收分类编码"
                            L"|8=税收分类名称|9=享受优惠政策|10=优惠类型|11=备注"));
    EXPECT_THAT(read("客户信息导入模板.xls"),
                ElementsAre(L"1|0=客户名称|1=客户税号|2=地址电话|3=开户行及账号|4=备注"));
}

}  // namespace
}  // namespace kv
