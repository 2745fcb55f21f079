#pragma once

#include <algorithm>
#include <deque>
#include <memory>

#include "platform/tree/NodeSet.h"

namespace kv {

enum TCheckType : std::uint8_t { ctNone, ctTriStateCheckBox, ctCheckBox, ctRadioButton, ctButton };

class TVirtualNode;
using TNodeList = std::vector<TVirtualNode*>;

/// One row of a tree. It holds no text, and lives until the tree is cleared. It fills half a cache line, so
/// that a walk over a long list reads one line for each node.
class alignas(32) TVirtualNode {
public:
    /// Null for a root node.
    TVirtualNode* Parent() const { return parent_; }
    /// The place among its siblings.
    int Index() const { return index_; }
    /// 0 for a root node.
    int Level() const;
    bool HasChildren() const { return children_ != kNoChildren; }
    bool IsExpanded() const { return expanded_; }
    /// Counts from 0 in the order in which the nodes were added.
    int Id() const { return id_; }

    /// The object that the node was added for.
    template <class T>
    T* Object() const {
        return reinterpret_cast<T*>(Data);
    }

    /// A number or an address, as the tree's owner likes.
    std::intptr_t Data = 0;

private:
    friend class TNodeStore;

    static constexpr std::uint32_t kNoChildren = ~std::uint32_t{0};

    TVirtualNode* parent_ = nullptr;
    /// Where the store keeps the list of the node's children.
    std::uint32_t children_ = kNoChildren;
    int id_ = 0;
    int index_ = 0;
    TCheckType checkType_ = ctNone;
    bool expanded_ = false;
};

/// The nodes of a tree, their order, and the rows that they make: the nodes that no collapsed parent hides.
/// A flat list needs no tables beyond its nodes; all rows are as high.
class TNodeStore {
public:
    TVirtualNode* Add(TVirtualNode* parent, std::intptr_t data);
    void Clear();

    int Count() const { return static_cast<int>(nodes_.size()); }
    TVirtualNode* ById(int id) { return &nodes_[id]; }
    bool IsNested() const { return roots_.size() != nodes_.size(); }
    const TNodeList& Roots() const { return roots_; }
    const TNodeSet& RootSet() const { return rootSet_; }
    const TNodeList& Siblings(const TVirtualNode& node) const;

    // Parents come before their children, hidden or not. All three answer null at the end.
    TVirtualNode* First() const { return roots_.empty() ? nullptr : roots_.front(); }
    TVirtualNode* Next(const TVirtualNode& node) const;
    TVirtualNode* NextSibling(const TVirtualNode& node) const;

    /// Orders each group of siblings, keeping equal nodes as they are. A group whose comparison throws
    /// stays as it was.
    template <class Less>
    void Sort(const Less& less) {
        SortSiblings(roots_, less);
        for (TNodeList& children : childLists_) SortSiblings(children, less);
    }

    static TCheckType GetCheckType(const TVirtualNode& node) { return node.checkType_; }
    static void SetCheckType(TVirtualNode& node, TCheckType value) { node.checkType_ = value; }
    void SetExpanded(TVirtualNode& node, bool value);
    void ExpandAll();

    int GetDefaultHeight() const { return defaultHeight_; }
    void SetDefaultHeight(int value);

    const TNodeList& Rows();
    int RowCount() { return static_cast<int>(Rows().size()); }
    /// -1 for a hidden node.
    int RowOf(const TVirtualNode& node);
    /// In pixels from the first row's top. `RowCount` gives the height of all rows.
    int RowTop(int row) const { return row * defaultHeight_; }
    /// `RowCount` or more for a position below the last row.
    int RowAt(int y) const { return std::max(y, 0) / defaultHeight_; }

private:
    template <class Less>
    void SortSiblings(TNodeList& siblings, const Less& less) {
        TNodeList sorted = siblings;
        std::stable_sort(sorted.begin(), sorted.end(), std::cref(less));
        Reorder(siblings, std::move(sorted));
    }

    void Reorder(TNodeList& siblings, TNodeList sorted);
    TVirtualNode* NextOutside(const TVirtualNode& node) const;
    void LayOut();

    std::deque<TVirtualNode> nodes_;
    TNodeList roots_;
    /// Of the nodes that have children.
    std::deque<TNodeList> childLists_;
    TNodeSet rootSet_;
    int defaultHeight_ = 18;
    bool laidOut_ = true;
    /// Only for nested nodes.
    TNodeList rows_;
    /// Only for nested nodes: by node id, the row or -1.
    std::vector<int> rowOf_;
};

}  // namespace kv
