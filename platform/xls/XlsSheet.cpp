/*
 * Collects rows of text and turns them into an Excel workbook with one sheet. AddRow checks a row
 * and appends its texts to one long string, with a cell record for each that is not empty. ToBytes
 * writes the sheet's records first, because that fills the shared string table which Globals then
 * writes. The globals still come first in the stream, directly followed by the sheet, and the
 * whole is wrapped in a compound file.
 */
#include "platform/xls/XlsSheet.h"

#include <algorithm>
#include <memory_resource>
#include <unordered_map>
#include <utility>

#include "platform/rtl/Files.h"
#include "platform/rtl/Format.h"
#include "platform/xls/Biff.h"
#include "platform/xls/CompoundFile.h"
#include "platform/xls/Pack.h"

namespace kv {
namespace {

using biff::Record;

constexpr WORD kGlobalsSubstream = 0x0005;
constexpr WORD kSheetSubstream = 0x0010;

// Excel expects fifteen style formats and the default cell format before any other.
constexpr WORD kStyleXfCount = 15;
constexpr WORD kTextXf = kStyleXfCount + 1;

// Fixes a field at 16 bits. Put writes fields at the size of their type, so the type of an
// argument decides the record's layout. Higher bits are dropped silently.
template <class Integer>
WORD Word(Integer value) {
    return static_cast<WORD>(value);
}

template <class Integer>
DWORD Long(Integer value) {
    return static_cast<DWORD>(value);
}

template <class... Fields>
void Put(std::string& stream, Record id, const Fields&... fields) {
    // The size is the sum of the field sizes, 0 for a record without fields such as Eof.
    Pack(stream, id, Word((sizeof fields + ... + 0)), fields...);
}

// Does not split: the caller keeps the body within kMaxRecordSize.
void PutBytes(std::string& stream, Record id, std::string_view body) {
    Pack(stream, id, Word(body.size()));
    stream += body;
}

// Writes no length. Callers put it in front, as one byte for a name and as 16 bits for a shared
// string.
void PackCharacters(std::string& body, std::wstring_view text) {
    Pack(body, biff::kWideCharacters);
    body.append(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
}

/// Writes a record whose last field is a short name.
template <class... Fields>
void PutNamed(std::string& stream, Record id, std::wstring_view name, const Fields&... fields) {
    std::string body;
    Pack(body, fields..., static_cast<BYTE>(name.size()));
    PackCharacters(body, name);
    PutBytes(stream, id, body);
}

/// The texts of a workbook, each stored once. It does not copy them.
class SharedStrings {
public:
    // Returns the text's index in order of first use. For "a", "b", "a" that is 0, 1, 0, with 3
    // uses and 2 texts. The map and the list keep views, so the characters must outlive this
    // object.
    DWORD Use(StringView text) {
        ++uses_;
        const auto [entry, isNew] = indexes_.try_emplace(text, Long(texts_.size()));
        if (isNew) texts_.push_back(text);
        return entry->second;
    }

    void WriteTo(std::string& stream) const {
        // A string may be cut between any two characters, but its length stays with the first one.
        constexpr std::size_t kSmallestStart = sizeof(WORD) + sizeof(BYTE) + sizeof(wchar_t);
        // The first flush writes an Sst record and later ones Continue, as the exchange replaces
        // the kind.
        Record id = Record::Sst;
        std::string body;
        const auto flush = [&] {
            PutBytes(stream, std::exchange(id, Record::Continue), body);
            body.clear();
        };

        Pack(body, uses_, Long(texts_.size()));
        for (const StringView text : texts_) {
            const WideString wide = ToWide(text);
            // Length, flag byte and one character take 5 bytes; if they do not fit, the string
            // starts in a new record.
            if (body.size() + kSmallestStart > biff::kMaxRecordSize) flush();
            Pack(body, Word(wide.size()));
            // The flush runs only after a piece that left something over. Each further piece gets
            // its own flag byte from PackCharacters. An empty record has room for (8224 - 1) / 2 =
            // 4111 characters.
            for (std::wstring_view rest = wide;; flush()) {
                const std::size_t room =
                    (biff::kMaxRecordSize - body.size() - sizeof(BYTE)) / sizeof(wchar_t);
                PackCharacters(body, rest.substr(0, room));
                if (rest.size() <= room) break;
                rest.remove_prefix(room);
            }
        }
        // The body is never empty here: even without texts it holds the two counts.
        flush();
    }

private:
    // Declared before the map that allocates from it, so that it is destroyed after it.
    std::pmr::monotonic_buffer_resource memory_;
    std::pmr::unordered_map<StringView, DWORD> indexes_{&memory_};
    std::vector<StringView> texts_;
    DWORD uses_ = 0;
};

void PutBof(std::string& stream, WORD substream) {
    constexpr WORD kBuild = 3515, kYear = 1996;
    constexpr DWORD kHistory = 0, kOldestReader = 6;
    Put(stream, Record::Bof, biff::kVersion, substream, kBuild, kYear, kHistory, kOldestReader);
}

void PutWorkbookWindow(std::string& stream) {
    constexpr WORD kLeft = 0, kTop = 0, kWidth = 20000, kHeight = 12000;  // Twentieths of a point.
    constexpr WORD kScrollBarsAndTabs = 0x0038, kFirstTab = 0, kSelectedTabs = 1, kTabBarPerMille = 600;
    Put(stream, Record::Window1, kLeft, kTop, kWidth, kHeight, kScrollBarsAndTabs, kFirstTab, kFirstTab,
        kSelectedTabs, kTabBarPerMille);
}

void PutFonts(std::string& stream) {
    constexpr int kRequiredFonts = 4;
    // Font heights are in twentieths of a point: 11 * 20 = 220.
    constexpr WORD kElevenPoints = 220, kPlain = 0, kAutomaticColor = 0x7FFF;
    for (int i = 0; i < kRequiredFonts; ++i)
        PutNamed(stream, Record::Font, L"宋体", kElevenPoints, kPlain, kAutomaticColor, WORD{FW_NORMAL},
                 kPlain, kPlain, WORD{GB2312_CHARSET});
}

void PutCellFormats(std::string& stream) {
    constexpr WORD kGeneral = 0, kText = 49;
    constexpr WORD kStyle = 0xFFF5, kCell = 0x0001;
    const auto putXf = [&stream](WORD numberFormat, WORD kind) {
        constexpr WORD kFont = 0, kAtBottom = 0x0020, kOwnNumberFormat = 0x0400, kDefaultColors = 0x20C0;
        constexpr std::uint64_t kNoBorders = 0;
        Put(stream, Record::Xf, kFont, numberFormat, kind, kAtBottom,
            Word(numberFormat == kGeneral ? 0 : kOwnNumberFormat), kNoBorders, kDefaultColors);
    };
    // Cells refer to formats by position. The styles take 0 to 14, the default cell format 15 and
    // the text format 16, which is kTextXf, so the order must stay.
    for (int i = 0; i < kStyleXfCount; ++i) putXf(kGeneral, kStyle);
    putXf(kGeneral, kCell);
    putXf(kText, kCell);

    constexpr WORD kBuiltInOnFirstXf = 0x8000, kNormalStyle = 0xFF00;
    Put(stream, Record::Style, kBuiltInOnFirstXf, kNormalStyle);
}

std::string Globals(const SharedStrings& strings) {
    constexpr WORD kUtf16 = 1200, kVisibleWorksheet = 0;
    std::string stream;
    PutBof(stream, kGlobalsSubstream);
    Put(stream, Record::CodePage, kUtf16);
    PutWorkbookWindow(stream);
    PutFonts(stream);
    PutCellFormats(stream);

    // The sheet follows the globals, so its offset is known only when they are complete.
    const std::size_t offsetField = stream.size() + sizeof(Record) + sizeof(WORD);
    // The zero DWORD is the record's first field and holds the place for the sheet's offset. The
    // replacement has the same four bytes, so nothing behind it moves.
    PutNamed(stream, Record::BoundSheet, L"Sheet1", DWORD{}, kVisibleWorksheet);
    strings.WriteTo(stream);
    Put(stream, Record::Eof);
    std::string offset;
    Pack(offset, Long(stream.size()));
    return stream.replace(offsetField, offset.size(), offset);
}

void PutColumn(std::string& stream, std::size_t column, std::size_t contentWidth) {
    constexpr std::size_t kMargin = 2, kWidest = 255, kUnitsPerDigit = 256;
    constexpr DWORD kNoOptions = 0;
    // A content width of 10 gives 12 * 256 = 3072. The cap matters: 255 * 256 = 65280 still fits
    // 16 bits, while 256 * 256 would wrap to 0.
    const std::size_t width = std::min(contentWidth + kMargin, kWidest) * kUnitsPerDigit;
    Put(stream, Record::ColInfo, Word(column), Word(column), Word(width), kTextXf, kNoOptions);
}

void PutSheetWindow(std::string& stream) {
    constexpr WORD kUsualViewAndSelected = 0x06B6;
    constexpr DWORD kAtFirstCell = 0, kDefaultGridColor = 64;
    constexpr std::uint64_t kDefaultZoom = 0;
    Put(stream, Record::Window2, kUsualViewAndSelected, kAtFirstCell, kDefaultGridColor, kDefaultZoom);
}

}  // namespace

void TXlsSheet::AddRow(const TStringDynArray& cells) {
    // The checks come before any change, so a refused row leaves the sheet as it was.
    if (RowCount() == kMaxRows)
        throw EXlsError{Format("Excel文件最多只能容纳%d条记录，请分批导出。", kMaxRows - 1)};
    if (cells.size() > kMaxColumns) throw EXlsError{Format("Excel文件最多只能容纳%d列。", kMaxColumns)};
    for (const String& text : cells) {
        // The size is compared first, so CharCount runs just for texts whose size exceeds the
        // limit.
        if (text.size() > kMaxCellLength && CharCount(text) > kMaxCellLength)
            throw EXlsError{
                Format("第%d行的内容过长，一个单元格最多只能容纳%d个字符。", RowCount() + 1, kMaxCellLength)};
    }

    // Only ever grows: a shorter row keeps the widths of the columns beyond it.
    contentWidths_.resize(std::max(contentWidths_.size(), cells.size()));
    for (int column = 0; column < std::ssize(cells); ++column) {
        const String& text = cells[column];
        if (text.empty()) continue;
        // Offsets stay valid when texts_ reallocates, as views would not. In an empty sheet, "ab",
        // "", "cde" give offset 0, size 2 for column 0 and offset 2, size 3 for column 2.
        cells_.push_back({rowCount_, column, texts_.size(), text.size()});
        texts_ += text;
        contentWidths_[column] = std::max(contentWidths_[column], text.size());
    }
    ++rowCount_;
}

std::string TXlsSheet::ToBytes() const {
    std::string sheet;
    PutBof(sheet, kSheetSubstream);
    for (std::size_t column = 0; column < contentWidths_.size(); ++column)
        PutColumn(sheet, column, contentWidths_[column]);
    // Rows and columns are given as the first one and the one after the last.
    Put(sheet, Record::Dimensions, Long(0), Long(rowCount_), Word(0), Word(contentWidths_.size()), Word(0));

    SharedStrings strings;
    for (const Cell& cell : cells_) {
        const DWORD index = strings.Use(StringView{texts_}.substr(cell.Offset, cell.Size));
        Put(sheet, Record::LabelSst, Word(cell.Row), Word(cell.Column), kTextXf, index);
    }
    PutSheetWindow(sheet);
    Put(sheet, Record::Eof);
    // Globals must run after the loop above, when the string table is complete. It takes its own
    // length as the sheet's offset, so nothing may come between the two.
    return compound::Wrap(biff::kStreamName, Globals(strings) + sheet);
}

void TXlsSheet::SaveToFile(StringView path) const {
    // The bytes are complete before the file is touched, so a failure while building them leaves
    // an existing file alone.
    WriteFileBytes(path, ToBytes());
}

}  // namespace kv
