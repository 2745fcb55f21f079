#pragma once

#include <vector>

#include "platform/rtl/Exception.h"

namespace kv {

/// A field is unknown or declared twice, or a value does not suit its field.
struct EDatabaseError : Exception {
    using Exception::Exception;
};

enum TFieldType { ftString, ftFloat, ftInteger };

struct TFieldDef {
    String Name;
    TFieldType Type = ftString;
    /// The most bytes that a string field holds.
    int Size = 0;

    bool operator==(const TFieldDef&) const = default;
};

/// A table in memory that travels between binaries as an XML data packet.
class TClientDataSet {
public:
    TClientDataSet() = default;
    explicit TClientDataSet(std::vector<TFieldDef> fields);
    /// Reads a data packet. Throws `EXmlError` or `EDatabaseError` for anything else.
    static TClientDataSet FromXMLData(StringView packet);

    const std::vector<TFieldDef>& FieldDefs() const { return fields_; }
    /// -1 when there is no such field.
    int FieldIndex(StringView name) const;
    int RecordCount() const { return static_cast<int>(rows_.size()); }

    /// Removes the rows and keeps the fields.
    void EmptyDataSet() { rows_.clear(); }
    /// Adds a row of empty values, for `SetValue` to fill.
    void Append();
    /// Sets a field of the last row. A text that is too long is cut between two characters.
    void SetValue(StringView field, StringView text);
    void SetValue(StringView field, double number);

    String AsString(int row, StringView field) const;
    /// 0 for an empty value.
    double AsFloat(int row, StringView field) const;

    /// The packet, in code page 936: DATAPACKET with the fields in METADATA and the rows in ROWDATA.
    String XMLData() const;

private:
    int RequireField(StringView name) const;

    std::vector<TFieldDef> fields_;
    std::vector<TStringDynArray> rows_;
};

}  // namespace kv
