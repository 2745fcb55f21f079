#pragma once

#include <cstdint>
#include <vector>

#include "framework/common/Kelvora_Common_Object.h"

namespace kv {

/// The bucket count that lists begin with, unless they are given another.
inline constexpr unsigned kDefaultBucketCount = 97;

/// One entry. Copies of its key and value, if it has them, follow it in the same block.
struct THashNode {
    const char* Key;
    void* Value;
    std::uint32_t Hash;
    THashNode* Next;
};

using TBucketArray = std::vector<THashNode*>;

/// What adding a key that is already there does.
enum TDuplicates { dupIgnore, dupAccept, dupError };

/// A chained hash table with zero-terminated keys. It can also keep an item list: its entries in the order
/// in which they were added, or sorted. Entries leave only all together.
class TAbstractHashList : public TKVObject {
public:
    explicit TAbstractHashList(unsigned capacity = kDefaultBucketCount) : buckets_(capacity) {}
    ~TAbstractHashList() override { TAbstractHashList::Clear(); }
    void BeforeDestruction() override;

    /// Adds an entry, copying as many bytes of key and value as asked; with 0, the pointer itself is kept.
    /// `index` brings the wanted place in the item list (outside it: the end) and returns the place taken.
    /// When nothing is added, that is -1 and the result is null.
    THashNode* AddNode(const char* key, void* value, int keyCopyLen, int valueCopyLen, int& index);
    THashNode* FindNode(const char* key) const;
    /// Null when the key is absent.
    void* FindValue(const char* key) const;

    /// The place in the item list, or -1.
    int IndexOfKey(const char* key) const;
    /// These throw for an index outside the item list.
    THashNode* GetNode(int index) const;
    void* GetItemValue(int index) const { return GetNode(index)->Value; }

    /// Disposes of every key and value. The bucket count stays.
    virtual void Clear();

    int Count() const { return count_; }
    unsigned BucketCount() const { return static_cast<unsigned>(buckets_.size()); }
    /// The count at which the next add makes more buckets.
    unsigned Threshold() const;
    /// The room in the item list.
    int GetCapacity() const { return static_cast<int>(items_.capacity()); }
    void SetCapacity(int value);

    TDuplicates Duplicates = dupIgnore;
    bool AutoGrow = true;
    /// Set these two before the first add.
    bool Sorted = false;
    bool UseItemList = false;

protected:
    virtual std::uint32_t Hash(const char* key) const = 0;
    virtual bool KeyEquals(const char* first, const char* second) const = 0;
    virtual void DisposeKey(const char* /*key*/) {}
    virtual void DisposeValue(void* /*value*/) {}
    virtual int CompareKeys(const char* /*first*/, const char* /*second*/) const { return 0; }

private:
    struct Place {
        int Index;
        bool Found;
    };

    THashNode* FindInChain(const char* key, std::uint32_t hash) const;
    Place SearchSorted(const char* key) const;
    int InsertPosition(const char* key) const noexcept;
    int InsertItem(THashNode* node, int index);
    void GrowItems();
    void GrowBuckets();

    TBucketArray buckets_;
    std::vector<THashNode*> items_;
    int count_ = 0;
};

/// A hash list that keeps its own copies of string keys.
class TStringKeyHashList : public TAbstractHashList {
public:
    using TAbstractHashList::TAbstractHashList;

    THashNode* Add(const String& key, void* value, int valueCopyLen, int& index);
    THashNode* AddValue(const String& key, void* value, int valueCopyLen = 0);
    bool Exists(const String& key) const { return FindNode(key.c_str()) != nullptr; }

    /// Set it before the first add. Without it `a` to `z` are folded, byte by byte.
    bool CaseSensitive = false;

protected:
    std::uint32_t Hash(const char* key) const override;
    bool KeyEquals(const char* first, const char* second) const override;
    int CompareKeys(const char* first, const char* second) const override;
};

/// A set of strings that remembers their order.
class THashStringList : public TStringKeyHashList {
public:
    explicit THashStringList(unsigned capacity = kDefaultBucketCount);

    /// The index that the key got; -1 when it was there already.
    int Add(const String& key);
};

class THashStringPointerList : public TStringKeyHashList {
public:
    using TStringKeyHashList::TStringKeyHashList;
    ~THashStringPointerList() override { Clear(); }

    /// Fired for each value other than null that leaves the list.
    std::function<void(TObject* sender, void* value)> OnDisposeValue;

protected:
    void DisposeValue(void* value) override;
};

/// Pointers by key and by index.
class TSortableHashStringPointerList : public THashStringPointerList {
public:
    explicit TSortableHashStringPointerList(unsigned capacity = kDefaultBucketCount);

    /// The index that the entry got; -1 when its key was there already.
    int Add(const String& key, void* value);
    int IndexOf(const String& key) const { return IndexOfKey(key.c_str()); }
    void* GetValue(int index) const { return GetItemValue(index); }
};

class THashStringIntegerList : public TStringKeyHashList {
public:
    using TStringKeyHashList::TStringKeyHashList;

    /// 0 when the key is absent.
    int GetValue(const String& key) const;
    void SetValue(const String& key, int value);
    void Add(const String& key, int value);
};

}  // namespace kv
