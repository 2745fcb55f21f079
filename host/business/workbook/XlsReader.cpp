#include "host/business/workbook/XlsReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>
#include <vector>

#include "host/business/workbook/BiffReader.h"

namespace kv {
namespace {

using biff::Record;
using std::uint16_t, std::uint32_t, std::uint64_t, std::uint8_t;

/// The start of every cell record.
struct CellHeader {
    uint16_t Row, Column, Style;

    TCellPlace Place() const { return {Row, Column}; }
};

/// A number in 30 bits: an integer or the top of a double, either perhaps in hundredths.
double DecodeRk(uint32_t rk) {
    constexpr uint32_t kHundredths = 1, kInteger = 2;
    const double value = rk & kInteger
                             ? static_cast<std::int32_t>(rk) >> 2
                             : std::bit_cast<double>(uint64_t{rk & ~(kHundredths | kInteger)} << 32);
    return rk & kHundredths ? value / 100 : value;
}

/// The kinds of record that BIFF8 defines, and a few that Excel 97 still writes. A run of zeros reads as
/// records of kind 0, and bytes read out of step mostly as kinds between these.
constexpr uint16_t kDefinedKinds[] = {
    0x0006, 0x000A, 0x000C, 0x000D, 0x000E, 0x000F, 0x0010, 0x0011, 0x0012, 0x0013, 0x0014, 0x0015, 0x0017,
    0x0018, 0x0019, 0x001A, 0x001B, 0x001C, 0x001D, 0x0022, 0x0023, 0x0026, 0x0027, 0x0028, 0x0029, 0x002A,
    0x002B, 0x002F, 0x0031, 0x0033, 0x003C, 0x003D, 0x0040, 0x0041, 0x0042, 0x004D, 0x0050, 0x0051, 0x0052,
    0x0055, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F, 0x0060, 0x0061, 0x0063, 0x007D, 0x0080,
    0x0081, 0x0082, 0x0083, 0x0084, 0x0085, 0x0086, 0x0087, 0x0088, 0x0089, 0x008C, 0x008D, 0x0090, 0x0091,
    0x0092, 0x0094, 0x0095, 0x0096, 0x0097, 0x0098, 0x0099, 0x009A, 0x009B, 0x009C, 0x009D, 0x009E, 0x00A0,
    0x00A1, 0x00A9, 0x00AB, 0x00AE, 0x00AF, 0x00B0, 0x00B1, 0x00B2, 0x00B4, 0x00B5, 0x00B6, 0x00B8, 0x00B9,
    0x00BD, 0x00BE, 0x00BF, 0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C5, 0x00C6, 0x00C7, 0x00C8, 0x00C9, 0x00CA,
    0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF, 0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D5, 0x00D6, 0x00D7, 0x00D8,
    0x00D9, 0x00DA, 0x00DC, 0x00DD, 0x00DE, 0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E5, 0x00E9, 0x00EA, 0x00EB,
    0x00EC, 0x00ED, 0x00EF, 0x00F0, 0x00F1, 0x00F2, 0x00F4, 0x00F5, 0x00F6, 0x00F7, 0x00F8, 0x00F9, 0x00FB,
    0x00FC, 0x00FD, 0x00FF, 0x0100, 0x0103, 0x0122, 0x0137, 0x0138, 0x013B, 0x013D, 0x013E, 0x013F, 0x0140,
    0x014A, 0x014B, 0x014D, 0x014E, 0x014F, 0x0150, 0x0151, 0x0152, 0x0153, 0x0154, 0x015F, 0x0160, 0x0161,
    0x0162, 0x0191, 0x0192, 0x0193, 0x0194, 0x0195, 0x0196, 0x0197, 0x0198, 0x01A9, 0x01AA, 0x01AB, 0x01AC,
    0x01AD, 0x01AE, 0x01AF, 0x01B0, 0x01B1, 0x01B2, 0x01B5, 0x01B6, 0x01B7, 0x01B8, 0x01B9, 0x01BA, 0x01BB,
    0x01BC, 0x01BD, 0x01BE, 0x01C0, 0x01C1, 0x01C2, 0x0200, 0x0201, 0x0203, 0x0204, 0x0205, 0x0207, 0x0208,
    0x020B, 0x0221, 0x0225, 0x0236, 0x023E, 0x027E, 0x0293, 0x0418, 0x041E, 0x043C, 0x04BC};
/// Records added after Excel 97, and those of charts, each kind in a block of its own.
constexpr uint16_t kLaterKinds = 0x0800, kChartKinds = 0x1000, kBlockSize = 0x0100;

constexpr auto kIsDefined = [] {
    std::array<bool, kChartKinds + kBlockSize> defined{};
    for (const uint16_t kind : kDefinedKinds) defined[kind] = true;
    std::fill_n(defined.begin() + kLaterKinds, kBlockSize, true);
    std::fill_n(defined.begin() + kChartKinds, kBlockSize, true);
    return defined;
}();

bool IsDefined(uint16_t kind) {
    return kind < kIsDefined.size() && kIsDefined[kind];
}

/// The kind that a run of zeros reads as.
constexpr Record kNoRecord{0};

/// A text may be longer than its characters, but what is past them may not read as a record: damage that made
/// the record longer would have hidden the records that it took in.
void ExpectNothingHidden(std::string_view rest) {
    if (rest.size() >= biff::kRecordHeaderSize && IsDefined(TByteReader{rest}.Read<uint16_t>()))
        RaiseDamagedWorkbook();
}

/// The kinds that BIFF8 gives one size, with the size of their fields: cells, and settings that every writer
/// writes so.
constexpr std::pair<Record, uint8_t> kFixedSizes[] = {
    {Record::Eof, 0},    {Record::Blank, 6},    {Record::BoolErr, 8},     {Record::LabelSst, 10},
    {Record::Rk, 10},    {Record::Number, 14},  {Record::Dimensions, 14}, {Record::Row, 16},
    {Record::Xf, 20},    {Record{0x000C}, 2},   {Record{0x000D}, 2},      {Record{0x000E}, 2},
    {Record{0x000F}, 2}, {Record{0x0010}, 8},   {Record{0x0011}, 2},      {Record{0x0012}, 2},
    {Record{0x0013}, 2}, {Record{0x0019}, 2},   {Record::DateMode, 2},    {Record{0x0026}, 8},
    {Record{0x0027}, 8}, {Record{0x0028}, 8},   {Record{0x0029}, 8},      {Record{0x002A}, 2},
    {Record{0x002B}, 2}, {Record::Window1, 18}, {Record{0x0040}, 2},      {Record::CodePage, 2},
    {Record{0x0055}, 2}, {Record{0x005F}, 2},   {Record{0x0063}, 2},      {Record{0x0080}, 8},
    {Record{0x0081}, 2}, {Record{0x0082}, 2},   {Record{0x0083}, 2},      {Record{0x0084}, 2},
    {Record{0x008C}, 4}, {Record{0x008D}, 2},   {Record{0x009C}, 2},      {Record{0x00A0}, 4},
    {Record{0x00DA}, 2}, {Record{0x00DD}, 2},   {Record{0x0160}, 2},      {Record{0x0161}, 2},
    {Record{0x01AF}, 2}, {Record{0x01B7}, 2},   {Record{0x01BC}, 2},      {Record{0x0225}, 4}};
constexpr int kNoFixedSize = -1;

constexpr auto kFieldsSizes = [] {
    std::array<int, kIsDefined.size()> sizes{};
    sizes.fill(kNoFixedSize);
    for (const auto& [kind, size] : kFixedSizes) sizes[static_cast<uint16_t>(kind)] = size;
    return sizes;
}();

WideString ErrorText(uint8_t code) {
    constexpr std::pair<uint8_t, const wchar_t*> kErrors[] = {{0x00, L"#NULL!"},  {0x07, L"#DIV/0!"},
                                                              {0x0F, L"#VALUE!"}, {0x17, L"#REF!"},
                                                              {0x1D, L"#NAME?"},  {0x24, L"#NUM!"}};
    for (const auto& [known, text] : kErrors)
        if (known == code) return text;
    return L"#N/A";
}

class XlsReader {
public:
    explicit XlsReader(std::string_view stream) : stream_{stream}, records_{stream, 0} {}

    /// A record whose size or kind was overwritten would hide the records after it, and what follows might
    /// still read. So each record must fit its kind, and the sheet must end where the next substream begins.
    TSheetRows Read() {
        ExpectBof();
        for (Record id; (id = NextRecord()) != Record::Eof;) ReadGlobal(id);
        if (!sheetOffset_) RaiseDamagedWorkbook();
        for (const std::size_t start : substreams_)
            if (TBiffReader{stream_, start}.NextRecord() != Record::Bof) RaiseDamagedWorkbook();

        records_ = {stream_, *sheetOffset_};
        sheet_.RefuseRepeatedPlaces();
        ExpectBof();
        // A chart in the sheet is a substream of its own, with cells that are not the sheet's.
        for (int depth = 1; depth > 0;) {
            const Record id = NextRecord();
            depth += (id == Record::Bof) - (id == Record::Eof);
            if (depth == 1) ReadCell(id);
        }
        ExpectEnd();
        return sheet_.TakeRows();
    }

private:
    Record NextRecord() {
        Record id = records_.NextRecord();
        // Some writers leave four zero bytes between two records. More of them are zeros that damage left.
        if (id == kNoRecord && records_.Remaining() == 0) id = records_.NextRecord();
        if (!IsDefined(static_cast<uint16_t>(id))) RaiseDamagedWorkbook();
        // LibreOffice writes a boolean a byte longer than Excel does. Longer by a whole record header, a
        // record may have taken in the records after it, as one that damage made longer mostly has.
        if (const int size = kFieldsSizes[static_cast<uint16_t>(id)]; size != kNoFixedSize) {
            const auto least = static_cast<std::size_t>(size);
            if (records_.Remaining() < least || records_.Remaining() >= least + biff::kRecordHeaderSize)
                RaiseDamagedWorkbook();
        }
        if (IsLater(id) && TByteReader{records_.Rest()}.Read<Record>() != id) RaiseDamagedWorkbook();
        if (id == Record::ExternSheet) ExpectSheetReferences();
        return id;
    }

    /// A record added after Excel 97 begins with its own kind again.
    static bool IsLater(Record id) {
        const auto kind = static_cast<uint16_t>(id);
        return kind >= kLaterKinds && kind < kLaterKinds + kBlockSize && id != Record::Bof;
    }

    /// The references to sheets fill their record, or go on in a continuation of one that has no room for
    /// another.
    void ExpectSheetReferences() const {
        constexpr std::size_t kReferenceSize = 6;
        const std::size_t size = records_.Remaining();
        const std::size_t needed =
            sizeof(uint16_t) + kReferenceSize * TByteReader{records_.Rest()}.Read<uint16_t>();
        if (needed < size || (needed > size && size + kReferenceSize <= biff::kMaxRecordSize))
            RaiseDamagedWorkbook();
    }

    void ExpectBof() {
        if (NextRecord() != Record::Bof) RaiseDamagedWorkbook();
    }

    /// The sheet ends where the next substream begins, or with the stream. Only padding may come between.
    void ExpectEnd() const {
        std::size_t end = stream_.size();
        for (const std::size_t start : substreams_)
            if (start > *sheetOffset_) end = std::min(end, start);
        const std::size_t position = records_.Position();
        if (position > end ||
            stream_.substr(position, end - position).find_first_not_of('\0') != stream_.npos)
            RaiseDamagedWorkbook();
    }

    void ReadGlobal(Record id) {
        switch (id) {
            case Record::FilePass: RaiseProtectedWorkbook();
            case Record::BoundSheet: return ReadSheetEntry();
            case Record::Sst: return ReadSharedStrings();
            case Record::Format: return ReadNumberFormat();
            case Record::Xf: return ReadCellStyle();
            case Record::DateMode: return ReadDateMode();
            default: return;
        }
    }

    void ReadSheetEntry() {
        constexpr uint16_t kHiddenOrNoWorksheet = 0xFF03;
        const auto offset = records_.Read<uint32_t>();
        substreams_.push_back(offset);
        if (!(records_.Read<uint16_t>() & kHiddenOrNoWorksheet) && !sheetOffset_) sheetOffset_ = offset;
    }

    void ReadSharedStrings() {
        records_.Read<uint32_t>();  // How often they are used.
        for (auto count = records_.Read<uint32_t>(); count > 0 && !records_.AtEnd(); --count)
            sheet_.AddSharedString(records_.ReadString());
        // Strings that end early were cut short, or read out of step.
        if (!records_.AtEnd()) RaiseDamagedWorkbook();
    }

    void ReadNumberFormat() {
        const int id = records_.Read<uint16_t>();
        sheet_.AddNumberFormat(id, records_.ReadString());
    }

    void ReadCellStyle() {
        records_.Read<uint16_t>();  // The font.
        sheet_.AddCellStyle(records_.Read<uint16_t>());
    }

    void ReadDateMode() {
        if (records_.Read<uint16_t>() != 0) sheet_.CountDatesFrom1904();
    }

    void ReadCell(Record id) {
        const auto header = [this] { return records_.Read<CellHeader>(); };
        switch (id) {
            case Record::Header:
            case Record::Footer: return ReadHeaderOrFooter();
            case Record::Label: return ReadLabel(header());
            case Record::RString: return ReadLabel(header(), true);
            case Record::LabelSst: return ReadSharedLabel(header());
            case Record::Number: return ReadNumber(header());
            case Record::Rk: return ReadRkNumbers(header(), false);
            case Record::MulRk: return ReadRkNumbers(header(), true);
            case Record::BoolErr: return ReadBooleanOrError(header());
            case Record::Formula: return ReadFormula(header());
            case Record::String: return ReadFormulaText();
            default: return;
        }
    }

    /// A text that fills its record, if any. It is the one place among the settings of a sheet where bytes
    /// read out of step could take a long size, since the kinds of these two are numbers that styles often
    /// have.
    void ReadHeaderOrFooter() {
        constexpr std::size_t kEmptySize = sizeof(uint16_t) + sizeof(uint8_t);
        // Some writers give an empty one no width.
        if (records_.Remaining() < kEmptySize) return;
        const std::size_t length = records_.Read<uint16_t>();
        const std::size_t width = records_.Read<uint8_t>() & biff::kWideCharacters ? sizeof(wchar_t) : 1;
        if (records_.Remaining() != length * width) RaiseDamagedWorkbook();
    }

    /// A text that fills its record; a rich text goes on with its formatting runs.
    void ReadLabel(CellHeader cell, bool rich = false) {
        sheet_.AddText(cell.Place(), records_.ReadString());
        if (!rich) ExpectNothingHidden(records_.Rest());
    }
    void ReadSharedLabel(CellHeader cell) { sheet_.AddSharedText(cell.Place(), records_.Read<uint32_t>()); }
    void ReadNumber(CellHeader cell) { sheet_.AddNumber(cell.Place(), records_.Read<double>(), cell.Style); }

    /// One number, or several side by side, each further one with its own style. Several end with the column
    /// of the last one.
    void ReadRkNumbers(CellHeader cell, bool several) {
        for (;; ++cell.Column) {
            sheet_.AddNumber(cell.Place(), DecodeRk(records_.Read<uint32_t>()), cell.Style);
            if (records_.Remaining() < sizeof cell.Style + sizeof(uint32_t)) break;
            cell.Style = records_.Read<uint16_t>();
        }
        if (several && records_.Read<uint16_t>() != cell.Column) RaiseDamagedWorkbook();
    }

    void ReadBooleanOrError(CellHeader cell) {
        const auto value = records_.Read<uint8_t>();
        if (records_.Read<uint8_t>() != 0)
            sheet_.AddText(cell.Place(), ErrorText(value));
        else
            sheet_.AddBoolean(cell.Place(), value != 0);
    }

    /// Takes the result that was last calculated. One that is no number hides in the bits of a NaN.
    void ReadFormula(CellHeader cell) {
        enum Kind : uint8_t { kText, kBoolean, kError };
        constexpr uint64_t kNoNumber = 0xFFFF;
        const auto result = records_.Read<uint64_t>();
        if (result >> 48 != kNoNumber)
            return sheet_.AddNumber(cell.Place(), std::bit_cast<double>(result), cell.Style);

        const auto value = static_cast<uint8_t>(result >> 16);
        switch (static_cast<uint8_t>(result)) {
            case kText: awaitingText_ = cell; break;
            case kBoolean: sheet_.AddBoolean(cell.Place(), value != 0); break;
            case kError: sheet_.AddText(cell.Place(), ErrorText(value)); break;
        }
    }

    void ReadFormulaText() {
        if (const auto cell = std::exchange(awaitingText_, std::nullopt)) {
            sheet_.AddText(cell->Place(), records_.ReadWholeString());
            ExpectNothingHidden(records_.Rest());
        }
    }

    std::string_view stream_;
    TBiffReader records_;
    TSheetBuilder sheet_;
    std::optional<uint32_t> sheetOffset_;
    /// Where each sheet begins, as the globals say.
    std::vector<std::size_t> substreams_;
    std::optional<CellHeader> awaitingText_;
};

}  // namespace

TSheetRows ReadXls(const TCompoundReader& file) {
    if (const auto stream = file.FindStream(biff::kStreamName)) return XlsReader{*stream}.Read();
    // An .xlsx file with a password is wrapped in a compound file.
    if (file.FindStream(L"EncryptionInfo")) RaiseProtectedWorkbook();
    RaiseNoWorkbook();
}

}  // namespace kv
