#include "tests/support/MemoryDataSet.h"

#include <algorithm>

#include "platform/rtl/Routines.h"
#include "platform/rtl/Scope.h"

namespace kv {

namespace {

const TFieldValue kNull;

}  // namespace

class TMemoryDataSet::Field : public KVImplements<TKVInterfacedObject, IField> {
public:
    /// As a record, this stands for whichever is current when the field is read.
    static constexpr int kCurrent = -1;

    Field(TMemoryDataSet* dataSet, int record, int index)
        : dataSet_{dataSet}, record_{record}, index_{index} {}

    String GetFieldName() override { return dataSet_->fieldNames_[index_]; }
    bool IsNull() override { return !Value().Text; }
    int AsInteger() override { return Round(AsFloat()); }
    String AsString() override { return Value().Text.value_or(""); }
    double AsFloat() override { return TryStrToFloat(AsString()).value_or(0); }

private:
    const TFieldValue& Value() const {
        const int record = record_ == kCurrent ? dataSet_->current_ : record_;
        return record < dataSet_->recordCount_ ? dataSet_->source_(record, index_) : kNull;
    }

    Ref<TMemoryDataSet> dataSet_;
    int record_;
    int index_;
};

class TMemoryDataSet::Row : public KVImplements<TKVInterfacedObject, IDataRow> {
public:
    Row(TMemoryDataSet* dataSet, int record) : dataSet_{dataSet}, record_{record} {}

    Ref<IField> FieldByName(const String& name) override { return dataSet_->FieldOf(record_, name); }
    String GetStringValue(const String& name) override { return FieldByName(name)->AsString(); }
    double GetFloatValue(const String& name) override { return FieldByName(name)->AsFloat(); }
    bool GetBooleanValue(const String& name) override {
        const String text = GetStringValue(name);
        return text == "1" || SameText(text, "Y") || SameText(text, "True");
    }

private:
    Ref<TMemoryDataSet> dataSet_;
    int record_;
};

TMemoryDataSet::TMemoryDataSet(TStringDynArray fieldNames, int recordCount, TSource source)
    : fieldNames_{std::move(fieldNames)}, recordCount_{recordCount}, source_{std::move(source)} {}

Ref<IDataRow> TMemoryDataSet::GetRow(int index) {
    Fire(OnGetRow, index);
    CheckIndex(index, recordCount_);
    return MakeRef<Row>(this, index);
}

Ref<IField> TMemoryDataSet::GetField(int index) {
    CheckIndex(index, fieldNames_.size());
    return MakeRef<Field>(this, Field::kCurrent, index);
}

Ref<IField> TMemoryDataSet::FieldByName(const String& name) {
    return FieldOf(Field::kCurrent, name);
}

Ref<IField> TMemoryDataSet::FieldOf(int record, const String& name) {
    const auto found = std::ranges::find(fieldNames_, name);
    if (found == fieldNames_.end()) return nullptr;
    return MakeRef<Field>(this, record, static_cast<int>(found - fieldNames_.begin()));
}

Ref<TMemoryDataSet> MakeDataSet(TStringDynArray fieldNames, std::vector<TFieldValues> rows) {
    const int count = static_cast<int>(rows.size());
    return MakeRef<TMemoryDataSet>(std::move(fieldNames), count,
                                   [rows = std::move(rows)](int record, int field) -> const TFieldValue& {
                                       return field < std::ssize(rows[record]) ? rows[record][field] : kNull;
                                   });
}

}  // namespace kv
