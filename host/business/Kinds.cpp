/*
 * Serves short fixed lists to the views through interfaces. Each list object reads a constant
 * table and makes a new item at each request, after checking the index. The lists hold no state,
 * so each call of a `Make` function can simply create another.
 */
#include "host/business/Kinds.h"

#include "framework/common/Kelvora_Common_Object.h"

namespace kv::host {
namespace {

struct TKind {
    // Both pointers refer to string literals, so a copied `TKind` stays valid however long an item
    // lives.
    const char* Code;
    const char* Name;
};

constexpr TKind kAppKinds[] = {
    {kAppTypeHangXin, "航信税控发票开票系统（金税盘版）V2.0"},
    {kAppTypeBaiWang, "百旺税控发票开票软件（税控盘版）V2.0"},
};

// The goods dialog picks the first for an ordinary rate and the fourth for a low one.
constexpr TKind kExemptionKinds[] = {
    {"", "正常税率"},
    {kZeroRateExempt, "免税"},
    {kZeroRateUntaxed, "不征税"},
    {"3", "普通零税率"},
};

// The size comes from the array itself, so a row added to a table is counted and can be reached
// without another change.
template <class Item, std::size_t kCount>
Ref<Item> ItemAt(const TKind (&kinds)[kCount], int index) {
    // Must come before the access, which has no bounds check of its own.
    CheckIndex(index, kCount);
    return MakeRef<Item>(kinds[index]);
}

class TAppKind : public KVImplements<TKVInterfacedObject, IThirdpartyAppKindItem> {
public:
    explicit TAppKind(TKind kind) : kind_{kind} {}
    String GetAppKindCode() override { return kind_.Code; }
    String GetAppKindName() override { return kind_.Name; }

private:
    TKind kind_;
};

class TAppKinds : public KVImplements<TKVInterfacedObject, IThirdpartyAppKinds> {
public:
    int GetCount() override { return std::size(kAppKinds); }
    Ref<IThirdpartyAppKindItem> GetThirdpartyAppKind(int index) override {
        return ItemAt<TAppKind>(kAppKinds, index);
    }
};

class TExemptionKind : public KVImplements<TKVInterfacedObject, IPreferentialdutyKindItem> {
public:
    explicit TExemptionKind(TKind kind) : kind_{kind} {}
    // The same for each kind in the list, whatever application the current company uses.
    String GetAppCode() override { return kAppTypeBaiWang; }
    String GetKindCode() override { return kind_.Code; }
    String GetKindName() override { return kind_.Name; }

private:
    TKind kind_;
};

class TExemptionKinds : public KVImplements<TKVInterfacedObject, IPreferentialdutyKinds> {
public:
    int GetCount() override { return std::size(kExemptionKinds); }
    Ref<IPreferentialdutyKindItem> GetPreferentialdutyKind(int index) override {
        return ItemAt<TExemptionKind>(kExemptionKinds, index);
    }
};

}  // namespace

/// Views hand this one on but never call it.
Ref<IInvoiceKinds> MakeInvoiceKinds() {
    return MakeRef<KVImplements<TKVInterfacedObject, IInvoiceKinds>>();
}

Ref<IThirdpartyAppKinds> MakeThirdpartyAppKinds() {
    return MakeRef<TAppKinds>();
}

Ref<IPreferentialdutyKinds> MakePreferentialdutyKinds() {
    return MakeRef<TExemptionKinds>();
}

}  // namespace kv::host
