// prepare.py writes the workbooks that these tests read.

#include "host/business/workbook/Workbook.h"

#include <gmock/gmock.h>
#include <objbase.h>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>

#include "bench/Timing.h"
#include "host/business/workbook/CompoundReader.h"
#include "platform/rtl/Files.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Interface.h"
#include "platform/xls/Biff.h"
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

/// Each format beside a cell that has it. A time of day reads to the nearest second, whatever the format
/// shows of it, also from a date and a time. So does a date with a time, into the next day where the
/// seconds carry. A duration reads with all its hours; a number below 0 is no time.
TEST_P(Workbook, ReadsATimeAsATimeAndADateAsADate) {
    constexpr std::pair<const wchar_t*, const wchar_t*> kCases[] = {
        {L"h:mm", L"09:58:45"},
        {L"hh:mm:ss", L"09:58:45"},
        {L"h\"时\"mm\"分\"ss\"秒\"", L"09:58:45"},
        {L"mm:ss", L"00:01:30"},
        {L"h:mm:ss", L"16:28:00"},
        {L"[h]:mm:ss", L"33:58:45"},
        {L"[hh]:mm", L"60:00:00"},
        {L"h:mm", L"-0.5"},
        {L"yyyy-mm-dd hh:mm", L"2007-11-06 16:28:00"},
        {L"yyyy-mm-dd hh:mm:ss", L"2007-11-06 16:28:30"},
        {L"yyyy-mm-dd hh:mm:ss", L"2007-11-06 16:28:29"},
        {L"yyyy-mm-dd hh:mm:ss", L"2007-11-07 00:00:00"},
        {L"yyyy-mm-dd", L"2007-03-23"}};
    const TSheetRows rows = ReadWorkbook(File("times"));
    ASSERT_EQ(rows.size(), std::size(kCases));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto [pattern, text] = kCases[i];
        ASSERT_EQ(rows[i].At(0).Text, pattern);
        EXPECT_EQ(rows[i].At(1).Text, text) << FromWide(pattern);
    }
}

/// LibreOffice writes a boolean one byte longer than Excel does. A long formula result goes on in
/// continuations, which Gnumeric splits anywhere, in the middle of a character too, and LibreOffice with the
/// width in each. Perl's WriteExcel gives a row's height where it is set, after the cells, and again each
/// time.
TEST(OtherWritersWorkbook, IsReadWhole) {
    EXPECT_THAT(Describe(ReadWorkbook(ScratchFile("perl_rows.xls"))),
                ElementsAre(L"1|0=r0", L"2|0=r1", L"3|0=r2", L"4|0=r3", L"5|0=r4", L"6|0=r5"));
    EXPECT_THAT(
        Describe(ReadWorkbook(ScratchFile("libreoffice_types.xls"))),
        ElementsAre(
            L"1|0=编码|1=名称|2=启用|3=数量|4=单价|5=日期|6=时间|7=日期时间|8=备注",
            L"2|0=1|1=纸|2=TRUE|3=12|4=3.5|5=2024-01-31|6=09:58:45|7=2007-11-06 16:28:29|8=A&B <公司>",
            L"3|0=2|1=笔|2=FALSE|3=-7|4=0.13|5=1999-12-31|6=23:59:59|7=2024-02-29 00:00:01|8=中文备注",
            L"4|0=3|1=墨水|2=TRUE|3=0|4=123456789012345|5=2000-02-29|6=00:00:00|7=1900-03-01 12:00:00"
            L"|8=逗号,在内",
            L"5|0=4|1=本子|2=FALSE|3=100000000000000000000!|4=-0.000015|5=2038-01-19|6=12:30:00"
            L"|7=2024-12-31 23:59:59|8=引号\"在内",
            L"6|0=5|1=尺子|2=TRUE|3=1010101010000000000!|4=1.5|5=1970-01-01|6=01:02:03"
            L"|7=2001-09-09 01:46:40|8=多行\n第二行"));

    const auto repeated = [](std::wstring_view part, int times) {
        WideString text;
        for (int i = 0; i < times; ++i) text += part;
        return text;
    };
    const std::pair<const wchar_t*, WideString> kResults[] = {
        {L"REPT(\"中\",5000)", repeated(L"中", 5000)},
        {L"REPT(\"a\",9000)", repeated(L"a", 9000)},
        {L"REPT(\"中\",4110)", repeated(L"中", 4110)},
        {L"REPT(\"中\",4111)", repeated(L"中", 4111)},
        {L"REPT(\"ab中\",3000)", repeated(L"ab中", 3000)},
        {L"REPT(\"x\",8300)", repeated(L"x", 8300)},
        {L"REPT(\"中\",10000)", repeated(L"中", 10000)},
        {L"REPT(\"a\",255)&REPT(\"中\",4000)", repeated(L"a", 255) + repeated(L"中", 4000)},
        {L"REPT(\"a\",16445)", repeated(L"a", 16445)},
        {L"REPT(\"a\",16446)", repeated(L"a", 16446)},
        {L"REPT(\"a\",20000)", repeated(L"a", 20000)},
        {L"REPT(\"a\",16437)", repeated(L"a", 16437)}};
    for (const char* name : {"gnumeric_results.xls", "libreoffice_results.xls"}) {
        const TSheetRows rows = ReadWorkbook(ScratchFile(name));
        ASSERT_EQ(rows.size(), std::size(kResults) + 1) << name;
        for (std::size_t i = 0; i < std::size(kResults); ++i) {
            ASSERT_EQ(rows[i + 1].At(0).Text, kResults[i].first) << name;
            EXPECT_TRUE(rows[i + 1].At(1).Text == kResults[i].second)
                << name << ", " << FromWide(kResults[i].first);
        }
    }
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

/// The workbook stream of an .xls file, damaged record by record.
class RecordDamage {
public:
    explicit RecordDamage(const std::string& file)
        : stream_{*TCompoundReader{file}.FindStream(biff::kStreamName)} {
        for (std::size_t offset = 0; offset + kHeaderSize <= stream_.size();
             offset += kHeaderSize + Get<std::uint16_t>(offset + 2))
            records_.push_back(offset);
    }

    /// The file again, as damaged.
    std::string File() const { return compound::Wrap(biff::kStreamName, stream_); }

    /// The `nth` record of a kind, counted from 0.
    std::size_t Find(biff::Record kind, int nth) const {
        for (std::size_t record = 0; record < records_.size(); ++record)
            if (Get<biff::Record>(records_[record]) == kind && nth-- == 0) return record;
        throw std::out_of_range{"no such record"};
    }
    /// The first record that begins more than `distance` bytes after the header of `record`, at a distance
    /// that `fits`.
    std::size_t Beyond(
        std::size_t record, std::size_t distance,
        const std::function<bool(std::size_t)>& fits = [](std::size_t) { return true; }) const {
        for (std::size_t next = record + 1; next < records_.size(); ++next)
            if (const std::size_t gap = DistanceTo(record, next); gap > distance && fits(gap)) return next;
        throw std::out_of_range{"no such record"};
    }

    void SetKind(std::size_t record, biff::Record kind) { Set(records_[record], kind); }
    /// Zeros the records from `record` up to `next`.
    void Zero(std::size_t record, std::size_t next) {
        std::fill(stream_.begin() + records_[record], stream_.begin() + records_[next], '\0');
    }
    /// Copies `count` records from `from` over those from `to` on, which must end where they do.
    void CopyOver(std::size_t from, std::size_t to, std::size_t count) {
        const std::size_t size = records_[from + count] - records_[from];
        if (!std::ranges::binary_search(records_, records_[to] + size))
            throw std::invalid_argument{"out of step"};
        stream_.replace(records_[to], size, stream_, records_[from], size);
    }
    void SetSize(std::size_t record, std::uint16_t size) { Set(records_[record] + 2, size); }
    /// Makes `record` take in the records after it, up to `next`.
    void Swallow(std::size_t record, std::size_t next) {
        SetSize(record, static_cast<std::uint16_t>(DistanceTo(record, next)));
    }
    template <class T>
    T Field(std::size_t record, std::size_t offset) const {
        return Get<T>(records_[record] + kHeaderSize + offset);
    }
    template <class T>
    void SetField(std::size_t record, std::size_t offset, T value) {
        Set(records_[record] + kHeaderSize + offset, value);
    }

private:
    static constexpr std::size_t kHeaderSize = biff::kRecordHeaderSize;

    std::size_t DistanceTo(std::size_t record, std::size_t next) const {
        return records_[next] - records_[record] - kHeaderSize;
    }
    template <class T>
    T Get(std::size_t offset) const {
        T value;
        std::memcpy(&value, stream_.data() + offset, sizeof value);
        return value;
    }
    template <class T>
    void Set(std::size_t offset, T value) {
        std::memcpy(stream_.data() + offset, &value, sizeof value);
    }

    std::string stream_;
    std::vector<std::size_t> records_;
};

/// A cell's header read out of step as a record of `kind`, whose size takes in the hundred records after it.
std::function<void(RecordDamage&)> ReadOutOfStepAs(biff::Record kind) {
    return [kind](RecordDamage& file) {
        const std::size_t cell = file.Find(biff::Record::LabelSst, 500);
        file.SetKind(cell, kind);
        file.Swallow(cell, cell + 100);
    };
}

/// Damage that would leave a sheet to read, with cells or rows missing, or another sheet in its place.
TEST(DamagedXls, IsRefusedWhereItsRecordsShowIt) {
    using biff::Record;
    TXlsSheet sheet;
    for (int row = 0; row < 1000; ++row)
        sheet.AddRow(
            {Format("%07d", row), Format("商品%d", row) + String(row % 40, '.'), row % 3 ? "个" : ""});
    const std::string ours = sheet.ToBytes(), libreOffice = ReadFileBytes(ScratchFile("libreoffice.xls")),
                      rare = ReadFileBytes(ScratchFile("rare.xls"));
    for (const std::string* file : {&ours, &libreOffice, &rare})
        ASSERT_EQ(Describe(ParseWorkbook(RecordDamage{*file}.File())), Describe(ParseWorkbook(*file)));

    // Kinds that a cell's bytes may read as: one of an older version, a setting, one added after Excel 97.
    constexpr Record kExternCount{0x0016}, kPrecision{0x000E}, kHyperlinkTip{0x0800};
    struct Case {
        const char* Damage;
        const std::string& File;
        std::function<void(RecordDamage&)> Inflict;
    };
    const Case cases[] = {
        {"a cell as long as two", ours,
         [](RecordDamage& file) {
             const std::size_t cell = file.Find(Record::LabelSst, 500);
             file.Swallow(cell, cell + 2);
         }},
        {"a record longer than any may be, over whole cells", ours,
         [](RecordDamage& file) {
             const std::size_t columns = file.Find(Record::ColInfo, 0);
             file.Swallow(columns, file.Beyond(columns, biff::kMaxRecordSize));
         }},
        {"a record of a kind that BIFF8 does not define, over whole cells", ours,
         ReadOutOfStepAs(kExternCount)},
        {"a setting read out of step, over whole cells", ours, ReadOutOfStepAs(kPrecision)},
        {"a footer read out of step, over whole cells", ours, ReadOutOfStepAs(Record::Footer)},
        {"a cell made longer, over bytes that read as no record", libreOffice,
         [](RecordDamage& file) {
             constexpr Record kNoKind{0x690E};
             const std::size_t cell = file.Find(Record::Rk, 100);
             file.Swallow(cell, cell + 30);
             file.SetKind(cell + 1, kNoKind);
         }},
        {"a record of a kind added after Excel 97 read out of step, over whole cells", ours,
         ReadOutOfStepAs(kHyperlinkTip)},
        {"references to sheets read out of step, over whole cells", ours,
         ReadOutOfStepAs(Record::ExternSheet)},
        {"zeros over whole cells", ours,
         [](RecordDamage& file) {
             const std::size_t cell = file.Find(Record::LabelSst, 500);
             file.Zero(cell, cell + 10);
         }},
        {"cells of other rows over whole cells", ours,
         [](RecordDamage& file) {
             file.CopyOver(file.Find(Record::LabelSst, 100), file.Find(Record::LabelSst, 600), 10);
         }},
        {"a text as long as two cells", rare,
         [](RecordDamage& file) {
             const std::size_t text = file.Find(Record::Label, 0);
             file.Swallow(text, text + 2);
         }},
        {"the text of a formula as long as two cells", rare,
         [](RecordDamage& file) {
             const std::size_t text = file.Find(Record::String, 0);
             file.Swallow(text, text + 2);
         }},
        {"a style as long as two, so that the next one is missing", libreOffice,
         [](RecordDamage& file) {
             const std::size_t style = file.Find(Record::Xf, 20);
             file.Swallow(style, style + 2);
         }},
        {"zeros over the headers of shared strings", ours,
         [](RecordDamage& file) {
             // Where our writer keeps the headers of the first dozen strings.
             constexpr std::size_t kFirst = 108, kEnd = 236;
             const std::size_t strings = file.Find(Record::Sst, 0);
             for (std::size_t offset = kFirst; offset < kEnd; ++offset)
                 file.SetField<char>(strings, offset, 0);
         }},
        {"numbers side by side, over whole cells after them", libreOffice,
         [](RecordDamage& file) {
             constexpr std::size_t kNumberSize = 6;
             const std::size_t numbers = file.Find(Record::MulRk, 100);
             file.Swallow(numbers, file.Beyond(numbers, 4 * kNumberSize,
                                               [](std::size_t gap) { return gap % kNumberSize == 0; }));
         }},
        {"an end before the last cells", ours,
         [](RecordDamage& file) {
             const std::size_t cell = file.Find(Record::LabelSst, 500);
             file.SetKind(cell, Record::Eof);
             file.SetSize(cell, 0);
         }},
        {"the first visible sheet hidden, and placed where no sheet begins", libreOffice,
         [](RecordDamage& file) {
             constexpr std::uint16_t kHidden = 1;
             const std::size_t entry = file.Find(Record::BoundSheet, 1);
             file.SetField(entry, 0, file.Field<std::uint32_t>(entry, 0) + 4);
             file.SetField(entry, 4, kHidden);
         }},
    };
    for (const auto& [damage, bytes, inflict] : cases) {
        RecordDamage file{bytes};
        inflict(file);
        EXPECT_THAT([&file] { ParseWorkbook(file.File()); },
                    ThrowsMessage<EWorkbookError>(HasSubstr("已损坏")))
            << damage;
    }
}

/// How a disk or a transfer damages a file: it cuts it short, overwrites bytes in one place, or loses a whole
/// block, which then reads as zeros or as a copy of another block of the same file.
enum class Damage { Truncation, RandomBytes, TwoBytes, FourBytes, ZeroedSector, CopiedSector, ZeroedBlock };

/// Damages `bytes` at a place that `random` picks, and says where.
String Inflict(std::string& bytes, Damage damage, std::mt19937& random) {
    constexpr std::size_t kSectorSize = 512, kBlockSize = 64;
    const auto below = [&random](std::size_t bound) { return static_cast<std::size_t>(random() % bound); };
    switch (damage) {
        case Damage::Truncation:
            bytes.resize(below(bytes.size()));
            return Format("cut to %d bytes", bytes.size());
        case Damage::ZeroedSector:
        case Damage::ZeroedBlock: {
            const std::size_t size = damage == Damage::ZeroedSector ? kSectorSize : kBlockSize;
            const std::size_t offset = below(bytes.size() / size) * size;
            std::fill_n(bytes.begin() + offset, size, '\0');
            return Format("%d bytes zeroed at %d", size, offset);
        }
        case Damage::CopiedSector: {
            const std::size_t sectors = bytes.size() / kSectorSize, to = below(sectors);
            const std::size_t from = (to + 1 + below(sectors - 1)) % sectors;
            bytes.replace(to * kSectorSize, kSectorSize, bytes, from * kSectorSize, kSectorSize);
            return Format("sector %d replaced by sector %d", to, from);
        }
        default: {
            const std::size_t size = damage == Damage::TwoBytes    ? 2
                                     : damage == Damage::FourBytes ? 4
                                                                   : 1 + below(16);
            const std::size_t offset = below(bytes.size() - size + 1);
            for (std::size_t i = 0; i < size; ++i) bytes[offset + i] = static_cast<char>(random());
            return Format("%d bytes overwritten at %d", size, offset);
        }
    }
}

/// Large workbooks by two other programs and by our own, damaged again and again. A damaged file may still be
/// read, with the cell that was hit changed or gone, and so with at most its row fewer; else it is refused.
/// Prints how often each damage was read, refused, and read short.
class DamageSweep : public testing::TestWithParam<const char*> {
protected:
    /// The other programs' files hold the same cells as sweep.xlsx.
    static std::string SweptFile(std::string_view writer) {
        if (writer == "LibreOffice") return ReadFileBytes(ScratchFile("libreoffice.xls"));
        if (writer == "xlwt") return ReadFileBytes(ScratchFile("sweep.xls"));
        TXlsSheet ours;
        for (int row = 0; row < 2010; ++row)
            ours.AddRow(
                {Format("%07d", row), Format("商品%d", row) + String(row % 40, '.'), row % 3 ? "个" : ""});
        return ours.ToBytes();
    }
};

INSTANTIATE_TEST_SUITE_P(, DamageSweep, testing::Values("LibreOffice", "xlwt", "ours"));

TEST_P(DamageSweep, IsRefusedRatherThanReadWithRowsMissing) {
    struct Kind {
        Damage Damage;
        const char* Name;
        int Trials;
    };
    constexpr Kind kDamages[] = {{Damage::Truncation, "truncated", 400},
                                 {Damage::RandomBytes, "1 to 16 random bytes", 400},
                                 {Damage::TwoBytes, "2 bytes overwritten", 400},
                                 {Damage::FourBytes, "4 bytes overwritten", 400},
                                 {Damage::ZeroedSector, "a sector zeroed", 600},
                                 {Damage::CopiedSector, "a sector replaced by another", 600},
                                 {Damage::ZeroedBlock, "64 bytes zeroed", 600}};
    const std::string name = GetParam(), whole = SweptFile(name);
    if (name != "ours") {
        ASSERT_EQ(Describe(ParseWorkbook(whole)), Describe(ReadWorkbook(ScratchFile("sweep.xlsx"))));
    }
    const std::size_t rows = ParseWorkbook(whole).size();
    ASSERT_GE(rows, 2000u);
    const double took =
        BestMilliseconds(10, [&whole] { return Milliseconds([&] { ParseWorkbook(whole); }); });
    std::printf("%s: %zu rows, %zu bytes, read in %.2f ms\n", name.c_str(), rows, whole.size(), took);

    std::mt19937 random{18};
    for (const auto& [damage, damageName, trials] : kDamages) {
        int read = 0, refused = 0, readShort = 0;
        for (int trial = 0; trial < trials; ++trial) {
            std::string bytes = whole;
            const String where = Inflict(bytes, damage, random);
            try {
                const std::size_t left = ParseWorkbook(bytes).size();
                ++read;
                if (left + 1 < rows) {
                    ++readShort;
                    ADD_FAILURE() << where << ": " << left << " rows of " << rows;
                }
            } catch (const EWorkbookError& error) {
                // Only where the damage hits what makes a file a workbook can it pass for another file.
                ASSERT_THAT(error.Message(), testing::AnyOf(HasSubstr("已损坏"), HasSubstr("不是Excel")))
                    << where;
                ++refused;
            }
        }
        std::printf("%s, %s: %d read, %d refused, %d short\n", name.c_str(), damageName, read, refused,
                    readShort);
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
