#include "platform/tree/NodeStore.h"

#include <limits>

namespace kv {

namespace {

/// How many siblings ahead a walk fetches from memory.
constexpr std::size_t kReachAhead = 16;

int LimitHeight(int height) {
    return std::clamp<int>(height, 1, std::numeric_limits<std::uint16_t>::max());
}

}  // namespace

int TVirtualNode::Level() const {
    int level = 0;
    for (const TVirtualNode* above = parent_; above; above = above->parent_) ++level;
    return level;
}

TVirtualNode* TNodeStore::Add(TVirtualNode* parent, std::intptr_t data) {
    if (parent && !parent->HasChildren()) {
        parent->children_ = static_cast<std::uint32_t>(childLists_.size());
        childLists_.emplace_back();
    }
    TNodeList& siblings = parent ? childLists_[parent->children_] : roots_;
    TVirtualNode& node = nodes_.emplace_back();
    node.Data = data;
    node.parent_ = parent;
    node.id_ = Count() - 1;
    node.index_ = static_cast<int>(siblings.size());
    siblings.push_back(&node);
    rootSet_.Put(node.id_, !parent);
    laidOut_ = false;
    return &node;
}

void TNodeStore::Clear() {
    const int height = defaultHeight_;
    *this = TNodeStore{};
    defaultHeight_ = height;
}

const TNodeList& TNodeStore::Siblings(const TVirtualNode& node) const {
    return node.parent_ ? childLists_[node.parent_->children_] : roots_;
}

TVirtualNode* TNodeStore::Next(const TVirtualNode& node) const {
    return node.HasChildren() ? childLists_[node.children_].front() : NextOutside(node);
}

TVirtualNode* TNodeStore::NextSibling(const TVirtualNode& node) const {
    const TNodeList& siblings = Siblings(node);
    const std::size_t next = node.index_ + 1;
    // Once sorted, siblings lie all over memory. A walk reaches for the nodes ahead while it reads this one,
    // so that a long list costs no more for each row than a short one.
    if (next + kReachAhead < siblings.size()) __builtin_prefetch(siblings[next + kReachAhead]);
    return next < siblings.size() ? siblings[next] : nullptr;
}

TVirtualNode* TNodeStore::NextOutside(const TVirtualNode& node) const {
    for (const TVirtualNode* above = &node; above; above = above->parent_)
        if (TVirtualNode* next = NextSibling(*above)) return next;
    return nullptr;
}

void TNodeStore::Reorder(TNodeList& siblings, TNodeList sorted) {
    siblings = std::move(sorted);
    for (int index = 0; TVirtualNode * node : siblings) node->index_ = index++;
    laidOut_ = false;
}

void TNodeStore::SetExpanded(TVirtualNode& node, bool value) {
    node.expanded_ = value && node.HasChildren();
    laidOut_ = false;
}

void TNodeStore::ExpandAll() {
    if (!IsNested()) return;
    for (TVirtualNode& node : nodes_) SetExpanded(node, true);
}

void TNodeStore::SetDefaultHeight(int value) {
    defaultHeight_ = LimitHeight(value);
}

const TNodeList& TNodeStore::Rows() {
    LayOut();
    return IsNested() ? rows_ : roots_;
}

int TNodeStore::RowOf(const TVirtualNode& node) {
    if (!IsNested()) return node.index_;
    LayOut();
    return rowOf_[node.id_];
}

void TNodeStore::LayOut() {
    if (laidOut_) return;
    if (IsNested()) {
        rows_.clear();
        rows_.reserve(nodes_.size());
        rowOf_.assign(nodes_.size(), -1);
        for (TVirtualNode* node = First(); node; node = node->expanded_ ? Next(*node) : NextOutside(*node)) {
            rowOf_[node->id_] = static_cast<int>(rows_.size());
            rows_.push_back(node);
        }
    }
    laidOut_ = true;
}

}  // namespace kv
