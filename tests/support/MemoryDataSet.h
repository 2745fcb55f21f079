#pragma once

#include <optional>

#include "framework/common/Kelvora_Common_Object.h"
#include "framework/services/Kelvora_DataPersistence_DataSet.h"

namespace kv {

/// The value of one field, kept as text; `nullptr` is a null field.
struct TFieldValue {
    TFieldValue(std::nullptr_t = nullptr) {}
    TFieldValue(const char* text) : Text{text} {}
    TFieldValue(String text) : Text{std::move(text)} {}
    TFieldValue(int number) : Text{IntToStr(number)} {}
    TFieldValue(double number) : Text{FloatToStr(number)} {}

    std::optional<String> Text;
};

using TFieldValues = std::vector<TFieldValue>;

/// A data set in memory; see the functions below. A row that is too short ends in null fields. A text that
/// is no number reads as 0, and "1", "Y" and "True" read as true.
class TMemoryDataSet : public KVImplements<TKVInterfacedObject, IDataSet> {
public:
    /// Supplies the value of a field of a record.
    using TSource = std::function<const TFieldValue&(int record, int field)>;

    TMemoryDataSet(TStringDynArray fieldNames, int recordCount, TSource source);

    bool IsEmpty() override { return recordCount_ == 0; }
    int RecordCount() override { return recordCount_; }
    Ref<IDataRow> GetRow(int index) override;
    int GetFieldCount() override { return static_cast<int>(fieldNames_.size()); }
    Ref<IField> GetField(int index) override;
    Ref<IField> FieldByName(const String& name) override;
    int GetIntegerValue(const String& name) override { return FieldByName(name)->AsInteger(); }
    String GetStringValue(const String& name) override { return FieldByName(name)->AsString(); }
    bool Eof() override { return current_ >= recordCount_; }
    void First() override { current_ = 0; }
    void Next() override { ++current_; }

    /// Runs first in `GetRow`; throw from it to make that fail.
    std::function<void(int index)> OnGetRow;

private:
    class Field;
    class Row;

    Ref<IField> FieldOf(int record, const String& name);

    TStringDynArray fieldNames_;
    int recordCount_;
    TSource source_;
    int current_ = 0;
};

/// A table: `MakeDataSet({"KHID", "KHMC"}, {{1, "甲公司"}, {2, "乙公司"}})`.
Ref<TMemoryDataSet> MakeDataSet(TStringDynArray fieldNames, std::vector<TFieldValues> rows = {});

}  // namespace kv
