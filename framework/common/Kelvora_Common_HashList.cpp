#include "framework/common/Kelvora_Common_HashList.h"

#include <algorithm>
#include <climits>

#include "framework/common/Kelvora_Utils_String.h"
#include "platform/rtl/Memory.h"
#include "platform/rtl/Scope.h"

namespace kv {
namespace {

constexpr unsigned kBucketCounts[] = {
    97,       193,      389,       769,       1543,      3079,      6151,       12289,     24593,
    49157,    98317,    196613,    393241,    786433,    1572869,   3145739,    6291469,   12582917,
    25165843, 50331653, 100663319, 201326611, 402653189, 805306457, 1610612741, 2147483647};

constexpr std::uint64_t kLoadPercent = 70;
constexpr std::uint32_t kHashFactor = 33;

using OwnedNode = std::unique_ptr<THashNode, decltype([](THashNode* node) { FreeMem(node); })>;

OwnedNode MakeNode(const THashNode& entry, int keyCopyLen, int valueCopyLen) {
    const std::size_t keySize = std::max(keyCopyLen, 0);
    const std::size_t valueSize = std::max(valueCopyLen, 0);
    const std::size_t size = sizeof(THashNode) + valueSize + 1 + keySize + 1;
    void* const block = GetMem(size);
    FillChar(block, size, 0);
    OwnedNode node{std::construct_at(static_cast<THashNode*>(block), entry)};

    // The value comes first, where it is as well aligned as the node.
    char* const valueCopy = reinterpret_cast<char*>(node.get() + 1);
    char* const keyCopy = valueCopy + valueSize + 1;
    if (keySize > 0) {
        FastMove(entry.Key, keyCopy, keySize);
        node->Key = keyCopy;
    }
    if (valueSize > 0) {
        if (entry.Value) FastMove(entry.Value, valueCopy, valueSize);
        node->Value = valueCopy;
    }
    return node;
}

void Link(TBucketArray& buckets, THashNode* node) {
    node->Next = std::exchange(buckets[node->Hash % buckets.size()], node);
}

THashNode* Unlink(THashNode*& chain) {
    return std::exchange(chain, chain->Next);
}

void* AsValue(int number) {
    return reinterpret_cast<void*>(std::intptr_t{number});
}

}  // namespace

void TAbstractHashList::BeforeDestruction() {
    Clear();
    TKVObject::BeforeDestruction();
}

THashNode* TAbstractHashList::AddNode(const char* key, void* value, int keyCopyLen, int valueCopyLen,
                                      int& index) {
    const int wanted = std::exchange(index, -1);
    if (!key) return nullptr;
    if (buckets_.empty() || (AutoGrow && static_cast<unsigned>(count_) >= Threshold())) GrowBuckets();

    const std::uint32_t hash = Hash(key);
    if (Duplicates != dupAccept && FindInChain(key, hash)) {
        if (Duplicates == dupError) throw Exception{"The key is not unique in the list"};
        return nullptr;
    }

    OwnedNode node;
    try {
        node = MakeNode({key, value, hash, nullptr}, keyCopyLen, valueCopyLen);
        index = UseItemList ? InsertItem(node.get(), Sorted ? InsertPosition(key) : wanted) : wanted;
    } catch (const std::exception&) {
        return nullptr;
    }
    Link(buckets_, node.get());
    ++count_;
    return node.release();
}

THashNode* TAbstractHashList::FindNode(const char* key) const {
    return key && !buckets_.empty() ? FindInChain(key, Hash(key)) : nullptr;
}

void* TAbstractHashList::FindValue(const char* key) const {
    const THashNode* node = FindNode(key);
    return node ? node->Value : nullptr;
}

int TAbstractHashList::IndexOfKey(const char* key) const {
    if (Sorted) {
        const Place place = SearchSorted(key);
        return place.Found ? place.Index : -1;
    }
    const auto found =
        std::ranges::find_if(items_, [&](const THashNode* node) { return KeyEquals(key, node->Key); });
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

THashNode* TAbstractHashList::GetNode(int index) const {
    if (index < 0 || index >= std::ssize(items_)) throw Exception{ListIndexMessage(index)};
    return items_[index];
}

void TAbstractHashList::Clear() {
    items_ = std::vector<THashNode*>{};
    count_ = 0;
    for (THashNode*& chain : buckets_) {
        while (chain) {
            const OwnedNode node{Unlink(chain)};
            IgnoreErrors([&] {
                DisposeKey(node->Key);
                if (node->Value) DisposeValue(node->Value);
            });
        }
    }
}

unsigned TAbstractHashList::Threshold() const {
    return static_cast<unsigned>(BucketCount() * kLoadPercent / 100);
}

void TAbstractHashList::SetCapacity(int value) {
    if (value < 0) throw Exception{ListCapacityMessage(value)};
    items_.reserve(value);
}

THashNode* TAbstractHashList::FindInChain(const char* key, std::uint32_t hash) const {
    THashNode* node = buckets_[hash % buckets_.size()];
    while (node && !(node->Hash == hash && KeyEquals(key, node->Key))) node = node->Next;
    return node;
}

TAbstractHashList::Place TAbstractHashList::SearchSorted(const char* key) const {
    int low = 0;
    for (int high = static_cast<int>(items_.size()) - 1; low <= high;) {
        const int middle = low + (high - low) / 2;
        const int order = CompareKeys(key, items_[middle]->Key);
        if (order == 0) return {middle, true};
        if (order < 0)
            high = middle - 1;
        else
            low = middle + 1;
    }
    return {low, false};
}

int TAbstractHashList::InsertPosition(const char* key) const noexcept {
    try {
        const Place place = SearchSorted(key);
        return place.Found ? place.Index + 1 : place.Index;
    } catch (...) {
        return -1;
    }
}

int TAbstractHashList::InsertItem(THashNode* node, int index) {
    const int size = static_cast<int>(items_.size());
    if (size == GetCapacity()) GrowItems();
    if (index < 0 || index > size) index = size;
    items_.insert(items_.begin() + index, node);
    return index;
}

// Small lists grow in small steps, large ones by a quarter.
void TAbstractHashList::GrowItems() {
    const int capacity = GetCapacity();
    const int delta = capacity > 64 ? capacity / 4 : capacity > 8 ? 16 : 4;
    if (capacity > INT_MAX - delta) throw Exception{ListCountMessage(capacity)};
    SetCapacity(capacity + delta);
}

void TAbstractHashList::GrowBuckets() {
    const auto next = std::ranges::upper_bound(kBucketCounts, BucketCount());
    if (next == std::end(kBucketCounts)) return;
    TBucketArray grown(*next);
    for (THashNode*& chain : buckets_)
        while (chain) Link(grown, Unlink(chain));
    buckets_ = std::move(grown);
}

THashNode* TStringKeyHashList::Add(const String& key, void* value, int valueCopyLen, int& index) {
    // The terminator counts, so that an empty key is copied too.
    return AddNode(key.c_str(), value, static_cast<int>(key.size()) + 1, valueCopyLen, index);
}

THashNode* TStringKeyHashList::AddValue(const String& key, void* value, int valueCopyLen) {
    int index = -1;
    return Add(key, value, valueCopyLen, index);
}

std::uint32_t TStringKeyHashList::Hash(const char* key) const {
    std::uint32_t hash = 0;
    for (; key && *key; ++key)
        hash = hash * kHashFactor + static_cast<unsigned char>(CaseSensitive ? *key : UpCase(*key));
    return hash;
}

bool TStringKeyHashList::KeyEquals(const char* first, const char* second) const {
    if (!first || !second) return false;
    return CaseSensitive ? StrSame(first, second) : StrSameText(first, second);
}

int TStringKeyHashList::CompareKeys(const char* first, const char* second) const {
    if (!first || !second) return 1;
    return CaseSensitive ? CompareStr(first, second) : FastCompareText(first, second);
}

THashStringList::THashStringList(unsigned capacity) : TStringKeyHashList{capacity} {
    UseItemList = true;
}

int THashStringList::Add(const String& key) {
    int index = -1;
    TStringKeyHashList::Add(key, nullptr, 0, index);
    return index;
}

void THashStringPointerList::DisposeValue(void* value) {
    Fire(OnDisposeValue, this, value);
}

TSortableHashStringPointerList::TSortableHashStringPointerList(unsigned capacity)
    : THashStringPointerList{capacity} {
    UseItemList = true;
}

int TSortableHashStringPointerList::Add(const String& key, void* value) {
    int index = -1;
    TStringKeyHashList::Add(key, value, 0, index);
    return index;
}

int THashStringIntegerList::GetValue(const String& key) const {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(FindValue(key.c_str())));
}

void THashStringIntegerList::SetValue(const String& key, int value) {
    THashNode* const node = FindNode(key.c_str());
    if (!node) return Add(key, value);
    if (node->Value) DisposeValue(node->Value);
    node->Value = AsValue(value);
}

void THashStringIntegerList::Add(const String& key, int value) {
    AddValue(key, AsValue(value));
}

}  // namespace kv
