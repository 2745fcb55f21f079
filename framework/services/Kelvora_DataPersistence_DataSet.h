#pragma once

#include "framework/common/Kelvora_Common_Interface.h"

namespace kv {

struct IField : IKVInterface {
    KV_INTERFACE(IField, IKVInterface, "{2190B2B3-734A-4FE8-B188-826A4C2C0591}");

    virtual String GetFieldName() = 0;
    KV_RESERVED(8, 9, 10, 11);
    virtual bool IsNull() = 0;
    KV_RESERVED(13, 14, 15, 16, 17, 18);
    virtual int AsInteger() = 0;
    KV_RESERVED(20);
    virtual String AsString() = 0;
    KV_RESERVED(22, 23, 24);
    virtual double AsFloat() = 0;
    KV_RESERVED(26, 27, 28, 29, 30, 31, 32);
};

struct IDataRow : IKVInterface {
    KV_INTERFACE(IDataRow, IKVInterface, "{66116E28-54C5-4FD2-8F5D-A5239FA740D1}");

    KV_RESERVED(7, 8, 9);
    /// Empty when there is no such field.
    virtual Ref<IField> FieldByName(const String& name) = 0;
    KV_RESERVED(11, 12, 13, 14, 15);
    virtual bool GetBooleanValue(const String& name) = 0;
    KV_RESERVED(17);
    virtual String GetStringValue(const String& name) = 0;
    KV_RESERVED(19, 20, 21);
    virtual double GetFloatValue(const String& name) = 0;
    KV_RESERVED(23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42);
};

/// The result set in which all business data travel. What is read by name is of the current record.
struct IDataSet : IKVInterface {
    KV_INTERFACE(IDataSet, IKVInterface, "{7C4391F5-2C2C-4D12-9BB6-313CD6930E9E}");

    virtual bool IsEmpty() = 0;
    virtual int RecordCount() = 0;
    KV_RESERVED(9, 10, 11);
    virtual Ref<IDataRow> GetRow(int index) = 0;
    virtual int GetFieldCount() = 0;
    virtual Ref<IField> GetField(int index) = 0;
    /// Empty when there is no such field.
    virtual Ref<IField> FieldByName(const String& name) = 0;
    KV_RESERVED(16, 17, 18, 19, 20);
    virtual int GetIntegerValue(const String& name) = 0;
    KV_RESERVED(22);
    virtual String GetStringValue(const String& name) = 0;
    KV_RESERVED(24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39);
    virtual bool Eof() = 0;
    KV_RESERVED(41);
    virtual void First() = 0;
    virtual void Next() = 0;
    KV_RESERVED(44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58);
};

}  // namespace kv
