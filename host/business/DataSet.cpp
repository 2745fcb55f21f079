/*
 * Shows a finished table to views as data sets, rows and fields. All three hold a TTableRow, a
 * shared pointer to the constant table with a row number, so a row or field stays usable after its
 * data set is gone. The data set's own TTableRow is also its cursor, which First and Next move.
 */
#include "host/business/DataSet.h"

#include "framework/common/Kelvora_Common_Object.h"

namespace kv::host {
namespace {

/// One row of a table.
struct TTableRow {
    std::shared_ptr<const TTable> Table;
    int Row = 0;

    Ref<IField> FindField(const String& name) const;
    String Text(const String& name) const { return Table->Text(Row, Field(name)); }
    double Number(const String& name) const { return Table->Number(Row, Field(name)); }

    // An unknown name throws here, for callers that want a value. FindField answers null instead,
    // so a view can test whether a field exists.
    int Field(const String& name) const {
        if (const auto field = Table->FindField(name)) return *field;
        throw EInvalidOperation{"数据集中没有字段“" + name + "”。"};
    }
};

class TField : public KVImplements<TKVInterfacedObject, IField> {
public:
    TField(TTableRow record, int field) : record_{std::move(record)}, field_{field} {}

    String GetFieldName() override { return record_.Table->FieldName(field_); }
    bool IsNull() override { return record_.Table->IsNull(record_.Row, field_); }
    // The value is read as a floating number and then rounded, so a stored 2.6 is not cut down to
    // 2.
    int AsInteger() override { return Round(AsFloat()); }
    String AsString() override { return record_.Table->Text(record_.Row, field_); }
    double AsFloat() override { return record_.Table->Number(record_.Row, field_); }

private:
    TTableRow record_;
    int field_;
};

Ref<IField> TTableRow::FindField(const String& name) const {
    const auto field = Table->FindField(name);
    if (!field) return nullptr;
    // The field gets a copy of this row reference. A field taken from a data set therefore stays
    // on its row when Next moves the cursor.
    return MakeRef<TField>(*this, *field);
}

class TDataRow : public KVImplements<TKVInterfacedObject, IDataRow> {
public:
    explicit TDataRow(TTableRow record) : record_{std::move(record)} {}

    Ref<IField> FieldByName(const String& name) override { return record_.FindField(name); }
    bool GetBooleanValue(const String& name) override { return record_.Number(name) != 0; }
    String GetStringValue(const String& name) override { return record_.Text(name); }
    double GetFloatValue(const String& name) override { return record_.Number(name); }

private:
    TTableRow record_;
};

class TDataSet : public KVImplements<TKVInterfacedObject, IDataSet> {
public:
    // The count is read through current_, as the argument has been moved from by then. This works
    // because current_ is declared before count_ and so is initialised first.
    explicit TDataSet(TTable table)
        : current_{std::make_shared<TTable>(std::move(table))}, count_{current_.Table->RowCount()} {}

    bool IsEmpty() override { return count_ == 0; }
    int RecordCount() override { return count_; }
    Ref<IDataRow> GetRow(int index) override {
        CheckIndex(index, count_);
        // The row has a position of its own and leaves the cursor alone.
        return MakeRef<TDataRow>(TTableRow{current_.Table, index});
    }

    int GetFieldCount() override { return current_.Table->FieldCount(); }
    Ref<IField> GetField(int index) override {
        CheckIndex(index, GetFieldCount());
        return MakeRef<TField>(current_, index);
    }
    Ref<IField> FieldByName(const String& name) override { return current_.FindField(name); }
    int GetIntegerValue(const String& name) override { return Round(current_.Number(name)); }
    String GetStringValue(const String& name) override { return current_.Text(name); }

    // The cursor runs from 0 to count_, and at count_ it stands on no row. An empty table is at
    // its end from the start.
    bool Eof() override { return current_.Row == count_; }
    void First() override { current_.Row = 0; }
    void Next() override {
        // Stopping at count_ keeps the equality test in Eof valid however often Next is called.
        if (!Eof()) ++current_.Row;
    }

private:
    TTableRow current_;
    int count_;
};

}  // namespace

Ref<IDataSet> MakeDataSet(TTable table) {
    return MakeRef<TDataSet>(std::move(table));
}

}  // namespace kv::host
