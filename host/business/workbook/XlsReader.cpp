#include "host/business/workbook/XlsReader.h"

#include <bit>
#include <utility>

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

    TSheetRows Read() {
        ExpectBof();
        for (Record id; (id = records_.NextRecord()) != Record::Eof;) ReadGlobal(id);
        if (!sheetOffset_) RaiseDamagedWorkbook();

        records_ = {stream_, *sheetOffset_};
        ExpectBof();
        // A chart in the sheet is a substream of its own, with cells that are not the sheet's.
        for (int depth = 1; depth > 0;) {
            const Record id = records_.NextRecord();
            depth += (id == Record::Bof) - (id == Record::Eof);
            if (depth == 1) ReadCell(id);
        }
        return sheet_.TakeRows();
    }

private:
    void ExpectBof() {
        if (records_.NextRecord() != Record::Bof) RaiseDamagedWorkbook();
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
            case Record::Rk:
            case Record::MulRk: return ReadRkNumbers(header());
            case Record::BoolErr: return ReadBooleanOrError(header());
            case Record::Formula: return ReadFormula(header());
            case Record::String: return ReadFormulaText();
            default: return;
        }
    }

    void ReadLabel(CellHeader cell) { sheet_.AddText(cell.Place(), records_.ReadString()); }
    void ReadSharedLabel(CellHeader cell) { sheet_.AddSharedText(cell.Place(), records_.Read<uint32_t>()); }
    void ReadNumber(CellHeader cell) { sheet_.AddNumber(cell.Place(), records_.Read<double>(), cell.Style); }

    /// One number, or several side by side; each further one brings its own style.
    void ReadRkNumbers(CellHeader cell) {
        for (;; ++cell.Column) {
            sheet_.AddNumber(cell.Place(), DecodeRk(records_.Read<uint32_t>()), cell.Style);
            if (records_.Remaining() < sizeof cell.Style + sizeof(uint32_t)) return;
            cell.Style = records_.Read<uint16_t>();
        }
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
