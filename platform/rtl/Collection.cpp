#include "platform/rtl/Collection.h"

#include <algorithm>

#include "platform/rtl/Exception.h"
#include "platform/rtl/Scope.h"

namespace kv {

int TCollectionItem::Index() const {
    if (!collection_) return -1;
    const auto& items = collection_->items_;
    const auto found = std::ranges::find(items, this, &Owned<TCollectionItem>::get);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

void TCollectionItem::Changed(bool allItems) {
    if (collection_) collection_->Changed(allItems ? nullptr : this);
}

void TCollection::Delete(int index) {
    Extracting(ItemAt(index));
    const auto update = UpdateScope(*this);
    // The item leaves the list before it is freed, since freeing it may come back here.
    const auto item = std::move(items_[index]);
    items_.erase(items_.begin() + index);
}

void TCollection::Clear() {
    const auto update = UpdateScope(*this);
    while (!items_.empty()) {
        const auto item = std::move(items_.back());
        items_.pop_back();
    }
}

void TCollection::EndUpdate() {
    --updateCount_;
    Changed(nullptr);
}

void TCollection::BeforeDestruction() {
    BeginUpdate();  // never ended: the owner may be half gone
    Clear();
    TObject::BeforeDestruction();
}

void TCollection::Append(Owned<TCollectionItem> item) {
    const auto update = UpdateScope(*this);
    item->collection_ = this;
    item->id_ = nextId_++;
    items_.emplace_back(std::move(item))->CompleteConstruction();
}

TCollectionItem& TCollection::ItemAt(int index) const {
    CheckIndex(index, items_.size());
    return *items_[index];
}

void TCollection::Changed(TCollectionItem* item) {
    if (updateCount_ == 0) Update(item);
}

}  // namespace kv
