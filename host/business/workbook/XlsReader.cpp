#include "host/business/workbook/XlsReader.h"

#include <algorithm>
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

/// BIFF8 numbers every kind of record below this, the last ones those of charts.
constexpr uint16_t kUnknownKinds = 0x1100;

/// The size of a record of a kind that BIFF8 gives only one size.
std::optional<std::size_t> FixedSize(Record id) {
    switch (id) {
        case Record::Eof: return 0;
        case Record::Blank: return 6;
        case Record::BoolErr: return 8;
        case Record::LabelSst:
        case Record::Rk: return 10;
        case Record::Number:
        case Record::Dimensions: return 14;
        case Record::Row: return 16;
        default: return std::nullopt;
    }
}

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
        const Record id = records_.NextRecord();
        if (static_cast<uint16_t>(id) >= kUnknownKinds) RaiseDamagedWorkbook();
        if (const auto size = FixedSize(id); size && records_.Remaining() != *size) RaiseDamagedWorkbook();
        return id;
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
            case Record::Label:
            case Record::RString: return ReadLabel(header());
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

    void ReadLabel(CellHeader cell) { sheet_.AddText(cell.Place(), records_.ReadString()); }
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
        if (const auto cell = std::exchange(awaitingText_, std::nullopt)) ReadLabel(*cell);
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
