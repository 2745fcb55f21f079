#include "platform/data/ClientDataSet.h"

#include <algorithm>

#include "platform/data/Xml.h"
#include "platform/rtl/Format.h"

namespace kv {
namespace {

/// The packet's name for each `TFieldType`.
constexpr StringView kTypeNames[] = {"string", "r8", "i4"};

TFieldDef ReadFieldDef(const TXmlReader& xml) {
    const String name = xml.Attribute("attrname");
    const StringView* const type = std::ranges::find(kTypeNames, xml.Attribute("fieldtype"));
    if (type == std::end(kTypeNames)) throw EDatabaseError{Format("字段 %s 的类型不受支持。", name)};
    return {name, static_cast<TFieldType>(type - kTypeNames),
            TryStrToInt(xml.Attribute("WIDTH")).value_or(0)};
}

TClientDataSet ReadMetadata(TXmlReader& xml) {
    std::vector<TFieldDef> fields;
    xml.ForEach("FIELDS", [&] { xml.ForEach("FIELD", [&] { fields.push_back(ReadFieldDef(xml)); }); });
    return TClientDataSet{std::move(fields)};
}

void ReadRow(const TXmlReader& xml, TClientDataSet& table) {
    table.Append();
    for (const TFieldDef& field : table.FieldDefs())
        table.SetValue(field.Name, xml.Attribute(ToUtf8(field.Name)));
}

String AttributeText(StringView name, StringView value) {
    return Format(" %s=\"%s\"", name, EscapeXml(value));
}

bool Suits(TFieldType type, StringView text) {
    if (type == ftString || text.empty()) return true;
    return type == ftFloat ? TryStrToFloat(text).has_value() : TryStrToInt(text).has_value();
}

}  // namespace

TClientDataSet::TClientDataSet(std::vector<TFieldDef> fields) {
    for (TFieldDef& field : fields) {
        if (FieldIndex(field.Name) >= 0) throw EDatabaseError{Format("字段 %s 重复。", field.Name)};
        fields_.push_back(std::move(field));
    }
}

TClientDataSet TClientDataSet::FromXMLData(StringView packet) {
    const std::string document = ToUtf8(packet);
    TXmlReader xml{document, "DATAPACKET"};
    TClientDataSet table;
    xml.ForEachChild([&] {
        if (xml.Name() == "METADATA")
            table = ReadMetadata(xml);
        else if (xml.Name() == "ROWDATA")
            xml.ForEach("ROW", [&] { ReadRow(xml, table); });
    });
    return table;
}

int TClientDataSet::FieldIndex(StringView name) const {
    const auto field = std::ranges::find(fields_, name, &TFieldDef::Name);
    return field == fields_.end() ? -1 : static_cast<int>(field - fields_.begin());
}

int TClientDataSet::RequireField(StringView name) const {
    const int index = FieldIndex(name);
    if (index < 0) throw EDatabaseError{Format("字段 %s 不存在。", name)};
    return index;
}

void TClientDataSet::Append() {
    rows_.emplace_back(fields_.size());
}

void TClientDataSet::SetValue(StringView field, StringView text) {
    CheckIndex(RecordCount() - 1, rows_.size());
    const int index = RequireField(field);
    const TFieldDef& def = fields_[index];
    if (!Suits(def.Type, text)) throw EDatabaseError{Format("“%s”不是字段 %s 的有效数值。", text, field)};
    rows_.back()[index] = def.Type == ftString ? CutToBytes(text, def.Size) : text;
}

void TClientDataSet::SetValue(StringView field, double number) {
    SetValue(field, FloatToStr(number));
}

String TClientDataSet::AsString(int row, StringView field) const {
    CheckIndex(row, rows_.size());
    return rows_[row][RequireField(field)];
}

double TClientDataSet::AsFloat(int row, StringView field) const {
    const String text = AsString(row, field);
    return text.empty() ? 0 : StrToFloat(text);
}

String TClientDataSet::XMLData() const {
    String packet = R"(<?xml version="1.0" encoding="GBK" standalone="yes"?>)"
                    R"(<DATAPACKET Version="2.0"><METADATA><FIELDS>)";
    for (const TFieldDef& field : fields_) {
        packet += "<FIELD";
        packet += AttributeText("attrname", field.Name) + AttributeText("fieldtype", kTypeNames[field.Type]);
        if (field.Type == ftString) packet += AttributeText("WIDTH", IntToStr(field.Size));
        packet += "/>";
    }
    packet += "</FIELDS></METADATA><ROWDATA>";
    for (const TStringDynArray& row : rows_) {
        packet += "<ROW";
        for (std::size_t i = 0; i < row.size(); ++i)
            if (!row[i].empty()) packet += AttributeText(fields_[i].Name, row[i]);
        packet += "/>";
    }
    return packet += "</ROWDATA></DATAPACKET>";
}

}  // namespace kv
