#include "host/business/workbook/XlsxReader.h"

#include <map>

#include "host/business/workbook/SheetBuilder.h"
#include "platform/data/Xml.h"
#include "platform/rtl/Files.h"
#include "platform/rtl/Format.h"

namespace kv {
namespace {

/// Larger than any row, column or index of a real workbook, and safe to count on from.
constexpr int kMaxIndex = 1 << 26;

/// The members of one kind that another member refers to, by the id of the reference.
using Targets = std::map<String, String>;

int ToIndex(StringView text) {
    const auto index = TryStrToInt(text);
    if (!index || *index < 0 || *index > kMaxIndex) RaiseDamagedWorkbook();
    return *index;
}

int IndexAttribute(const TXmlReader& xml, std::string_view name, int fallback) {
    const String text = xml.Attribute(name);
    return text.empty() ? fallback : ToIndex(text);
}

/// The column of a reference such as "AB12", counted from 0.
int ColumnOf(StringView reference) {
    constexpr int kLetters = 26;
    constexpr std::size_t kMostLetters = 3;
    const StringView letters = reference.substr(0, reference.find_first_of("0123456789"));
    if (letters.size() > kMostLetters) RaiseDamagedWorkbook();
    int number = 0;
    for (const char letter : letters) number = number * kLetters + (UpCase(letter) - 'A' + 1);
    return number - 1;
}

/// Resolves the likes of "_x000D_", which stand for characters that XML cannot carry.
WideString Unescape(std::wstring_view text) {
    constexpr std::size_t kEscapeSize = 7;
    WideString plain;
    while (!text.empty()) {
        const bool escape =
            text.starts_with(L"_x") && text.size() >= kEscapeSize && text[kEscapeSize - 1] == L'_';
        const auto code = escape ? TryStrToInt('$' + FromWide(text.substr(2, 4))) : std::nullopt;
        plain += code ? static_cast<wchar_t>(*code) : text.front();
        text.remove_prefix(code ? kEscapeSize : 1);
    }
    return plain;
}

/// Joins the runs of a text, and leaves out its phonetic reading.
WideString ReadRichText(TXmlReader& xml) {
    WideString text;
    const auto append = [&] { text += xml.ReadText(); };
    xml.ForEachChild([&] {
        if (xml.Name() == "t")
            append();
        else if (xml.Name() == "r")
            xml.ForEach("t", append);
    });
    return Unescape(text);
}

class XlsxReader {
public:
    explicit XlsxReader(const TZipReader& file) : file_{file} {}

    TSheetRows Read() {
        const Targets documents = TargetsOf("", "officeDocument");
        if (documents.empty()) RaiseNoWorkbook();
        const String workbook = documents.begin()->second;
        const Targets sheets = TargetsOf(workbook, "worksheet");
        if (sheets.empty()) RaiseNoWorkbook();

        const String sheet = ReadSheetList(workbook, sheets);
        if (const Targets styles = TargetsOf(workbook, "styles"); !styles.empty())
            ReadStyles(styles.begin()->second);
        if (const Targets strings = TargetsOf(workbook, "sharedStrings"); !strings.empty())
            ReadSharedStrings(strings.begin()->second);
        ReadSheet(sheet);
        return sheet_.TakeRows();
    }

private:
    std::string Member(StringView name) const {
        auto bytes = file_.FindMember(ToUtf8(name));
        if (!bytes) RaiseDamagedWorkbook();
        return std::move(*bytes);
    }

    Targets TargetsOf(StringView source, StringView kind) const {
        const String folder = ExtractFilePath(source);
        const auto document =
            file_.FindMember(ToUtf8(Format("%s_rels/%s.rels", folder, ExtractFileName(source))));
        if (!document) return {};

        Targets targets;
        TXmlReader xml{*document, "Relationships"};
        xml.ForEach("Relationship", [&] {
            if (ExtractFileName(xml.Attribute("Type")) != kind) return;
            const String target = xml.Attribute("Target");
            targets[xml.Attribute("Id")] = target.starts_with('/') ? target.substr(1) : folder + target;
        });
        return targets;
    }

    /// Answers the member that holds the first visible sheet.
    String ReadSheetList(StringView workbook, const Targets& sheets) {
        const std::string document = Member(workbook);
        TXmlReader xml{document, "workbook"};
        String first;
        const auto readSheet = [&] {
            const auto sheet = sheets.find(xml.Attribute("id"));
            const bool visible = xml.FindAttribute("state").value_or(L"visible") == L"visible";
            if (first.empty() && visible && sheet != sheets.end()) first = sheet->second;
        };
        xml.ForEachChild([&] {
            if (const String mode = xml.Attribute("date1904"); mode == "1" || mode == "true")
                sheet_.CountDatesFrom1904();
            if (xml.Name() == "sheets") xml.ForEach("sheet", readSheet);
        });
        return first;
    }

    void ReadStyles(StringView member) {
        const std::string document = Member(member);
        TXmlReader xml{document, "styleSheet"};
        const auto formatId = [&xml] { return IndexAttribute(xml, "numFmtId", 0); };
        const auto pattern = [&xml] { return xml.FindAttribute("formatCode").value_or(L""); };
        xml.ForEachChild([&] {
            if (xml.Name() == "numFmts")
                xml.ForEach("numFmt", [&] { sheet_.AddNumberFormat(formatId(), pattern()); });
            else if (xml.Name() == "cellXfs")
                xml.ForEach("xf", [&] { sheet_.AddCellStyle(formatId()); });
        });
    }

    void ReadSharedStrings(StringView member) {
        const std::string document = Member(member);
        TXmlReader xml{document, "sst"};
        xml.ForEach("si", [&] { sheet_.AddSharedString(ReadRichText(xml)); });
    }

    /// A row or a cell that does not say where it is follows the one before.
    void ReadSheet(StringView member) {
        const std::string document = Member(member);
        TXmlReader xml{document, "worksheet"};
        int rowNumber = 0;
        const auto readRow = [&] {
            rowNumber = IndexAttribute(xml, "r", rowNumber + 1);
            int column = -1;
            xml.ForEach("c", [&] {
                const String reference = xml.Attribute("r");
                column = reference.empty() ? column + 1 : ColumnOf(reference);
                ReadCell(xml, {rowNumber - 1, column});
            });
        };
        xml.ForEach("sheetData", [&] { xml.ForEach("row", readRow); });
    }

    void ReadCell(TXmlReader& xml, TCellPlace place) {
        const String type = xml.Attribute("t");
        const int style = IndexAttribute(xml, "s", 0);
        xml.ForEachChild([&] {
            if (xml.Name() == "is")
                sheet_.AddText(place, ReadRichText(xml));
            else if (xml.Name() == "v")
                AddValue(place, type, style, xml.ReadText());
        });
    }

    void AddValue(TCellPlace place, StringView type, int style, const WideString& value) {
        if (value.empty()) return;
        if (type == "s") return sheet_.AddSharedText(place, ToIndex(FromWide(value)));
        if (type == "b") return sheet_.AddBoolean(place, value == L"1" || value == L"true");
        const auto number = type.empty() || type == "n" ? TryStrToFloat(FromWide(value)) : std::nullopt;
        if (number) return sheet_.AddNumber(place, *number, style);
        sheet_.AddText(place, Unescape(value));
    }

    const TZipReader& file_;
    TSheetBuilder sheet_;
};

}  // namespace

TSheetRows ReadXlsx(const TZipReader& file) {
    return XlsxReader{file}.Read();
}

}  // namespace kv
