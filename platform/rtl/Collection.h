#pragma once

#include <ranges>
#include <vector>

#include "platform/rtl/Object.h"

namespace kv {

class TCollection;

/// An item that tells its collection of every change.
class TCollectionItem : public TObject {
public:
    /// Set before `AfterConstruction`.
    TCollection* Collection() const { return collection_; }
    /// Counts from 0 in the order of creation and is never given out again.
    int ID() const { return id_; }
    int Index() const;

protected:
    void Changed(bool allItems = false);

private:
    friend class TCollection;

    TCollection* collection_ = nullptr;
    int id_ = -1;
};

/// An ordered list that owns its items and hears when they change.
class TCollection : public TObject {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    void Delete(int index);
    void Clear();

    /// Changes between these two give one `Update`.
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();

    void BeforeDestruction() override;

protected:
    /// One item changed or, with null, the whole collection.
    virtual void Update(TCollectionItem* /*item*/) {}
    /// Runs before `Delete` removes an item, and may refuse by throwing.
    virtual void Extracting(TCollectionItem& /*item*/) {}

    void Append(Owned<TCollectionItem> item);
    TCollectionItem& ItemAt(int index) const;

private:
    friend class TCollectionItem;

    void Changed(TCollectionItem* item);

    std::vector<Owned<TCollectionItem>> items_;
    int nextId_ = 0;
    int updateCount_ = 0;
};

/// A collection whose items are all of one class.
template <class Item>
class TCollectionOf : public TCollection {
public:
    Item& Add() {
        Item* item = new Item;
        Append(Owned<TCollectionItem>{item});
        return *item;
    }

    /// Throws `EListError` for an index outside the collection.
    Item& operator[](int index) const { return static_cast<Item&>(ItemAt(index)); }

    auto Items() const {
        return std::views::iota(0, Count()) |
               std::views::transform([this](int index) -> Item& { return (*this)[index]; });
    }
};

}  // namespace kv
