#include "host/business/Sheet.h"

#include <algorithm>
#include <fstream>
#include <ranges>

#include "host/business/Refusal.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Routines.h"

namespace kv::host {
namespace {

/// Besides the usual blanks, those that come with pasting: no-break, ideographic, and the byte order mark.
std::wstring_view Trimmed(std::wstring_view text) {
    const auto isBlank = [](wchar_t c) { return c <= L' ' || c == 0x00A0 || c == 0x3000 || c == 0xFEFF; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

[[noreturn]] void RejectCell(StringView heading, StringView fault) {
    throw ERowError{Format("“%s”%s", heading, fault)};
}

TColumnsByHeading HeadingsOf(const TSheetRow& row) {
    TColumnsByHeading columns;
    for (const TSheetCell& cell : row.Cells) columns.emplace(FromWide(Trimmed(cell.Text)), cell.Column);
    return columns;
}

bool HasText(const TSheetRow& row) {
    return std::ranges::any_of(row.Cells, [](const TSheetCell& cell) { return !Trimmed(cell.Text).empty(); });
}

}  // namespace

bool TRecord::IsBlank(StringView heading) const {
    return Trimmed(Cell(heading).Text).empty();
}

String TRecord::Text(StringView heading) const {
    const TSheetCell& cell = Cell(heading);
    if (cell.LostDigits) RejectCell(heading, "是超过 15 位的数字，末尾几位已丢失，请设为文本格式后重新填写");
    const std::wstring_view text = Trimmed(cell.Text);
    if (!FitsCodePage(text) || text.find(L'\0') != text.npos)
        RejectCell(heading, "含有 GBK 字符集以外的字符");
    return FromWide(text);
}

String TRecord::RequiredText(StringView heading) const {
    if (IsBlank(heading)) RejectCell(heading, "不能为空");
    return Text(heading);
}

std::optional<double> TRecord::Number(StringView heading) const {
    if (IsBlank(heading)) return std::nullopt;
    const auto number = TryStrToFloat(FromWide(Trimmed(Cell(heading).Text)));
    if (!number) RejectCell(heading, "不是数字");
    return number;
}

std::optional<bool> TRecord::Flag(StringView heading) const {
    const String text = Text(heading);
    const auto isText = [&text](StringView word) { return SameText(word, text); };
    if (text.empty()) return std::nullopt;
    if (std::ranges::any_of(std::array{"是", "Y", "1", "True"}, isText)) return true;
    if (std::ranges::any_of(std::array{"否", "N", "0", "False"}, isText)) return false;
    RejectCell(heading, "只能填“是”或“否”");
}

const TSheetCell& TRecord::Cell(StringView heading) const {
    const auto column = columns_->find(heading);
    return row_->At(column == columns_->end() ? -1 : column->second);
}

TSheet::TSheet(TSheetRows rows, StringView keyHeading) : rows_{std::move(rows)} {
    for (const TSheetRow& row : rows_) {
        if (!columns_.contains(keyHeading))
            columns_ = HeadingsOf(row);
        else if (HasText(row))
            Records.emplace_back(columns_, row);
    }
    if (!columns_.contains(keyHeading)) Refuse(Format("文件中没有“%s”列，请按模板填写。", keyHeading));
}

TSheetRows ReadImportFile(const String& path) {
    try {
        return ReadWorkbook(path);
    } catch (const EWorkbookError& error) {
        Refuse(error.Message());
    } catch (const EOSError& error) {
        Refuse("无法读取导入文件：" + error.Message());
    }
}

TSheetRows ParseLines(std::wstring_view text, wchar_t separator) {
    TSheetRows rows;
    int number = 0;
    for (const auto line : std::views::split(text, L'\n')) {
        TSheetRow row{++number, {}};
        for (int column = 0; const auto cell : std::views::split(line, separator)) {
            if (!cell.empty()) row.Cells.push_back({column, {cell.begin(), cell.end()}});
            ++column;
        }
        if (!row.Cells.empty()) rows.push_back(std::move(row));
    }
    return rows;
}

TSheetRows ReadStandInFile(const std::filesystem::path& path, const String& source) {
    std::ifstream file{path, std::ios::binary};
    if (!file)
        Refuse(Format("本程序不连接%s，而是读取数据文件夹中的 %s；该文件不存在或无法打开。", source,
                      FromWide(path.filename().native())));
    return ParseLines(WideFromUtf8(std::string{std::istreambuf_iterator{file}, {}}), L'\t');
}

}  // namespace kv::host
